#!/usr/bin/env bash
# Checks an installed tree (ROOT/usr/...) of the programs: every program has its executable,
# desktop entry, icon and metainfo, named after its identifier PREFIX.<program>, and the
# desktop entries and metainfo pass their validators without an error or a warning.
# usage: check_tree.sh ROOT PREFIX PROGRAM...
set -euo pipefail
root=$1 prefix=$2
shift 2
usr=$root/usr
status=0
fail() {
    echo "$*"
    status=1
}
for program in "$@"; do
    id=$prefix.$program
    desktop=$usr/share/applications/$id.desktop
    icon=$usr/share/icons/hicolor/scalable/apps/$id.svg
    metainfo=$usr/share/metainfo/$id.metainfo.xml
    [ -x "$usr/bin/$program" ] || fail "no executable $usr/bin/$program"
    for file in "$desktop" "$icon" "$metainfo"; do
        [ -f "$file" ] || fail "missing $file"
    done
    [ -f "$icon" ] && { file -b "$icon" | grep -q '^SVG Scalable Vector Graphics image' || fail "$icon is no SVG image"; }
    [ -f "$desktop" ] || continue
    if ! output=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$output" ]; then
        fail "desktop-file-validate $desktop:"$'\n'"$output"
    fi
    grep -qx "Icon=$id" "$desktop" || fail "$desktop names another icon"
    grep -qx "Exec=$program" "$desktop" || fail "$desktop starts another program"
    grep -qx "StartupWMClass=$program" "$desktop" || fail "$desktop expects another window class"
    [ -f "$metainfo" ] || continue
    if ! output=$(appstreamcli validate --no-net "$metainfo" 2>&1) || grep -q '^[EW]:' <<<"$output"; then
        fail "appstreamcli validate --no-net $metainfo:"$'\n'"$output"
    fi
done
exit $status
