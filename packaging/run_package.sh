#!/usr/bin/env bash
# Unpacks the Debian package into the scratch folder ROOT and starts each program from it
# until its first window is shown.
# usage: run_package.sh DEB ROOT PROBE PROGRAM...
set -euo pipefail
deb=$1 root=$2 probe=$3
shift 3
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
programs=()
for program in "$@"; do
    programs+=("$root/usr/bin/$program")
done
exec "$(dirname "$0")/run_shown.sh" "$probe" "${programs[@]}"
