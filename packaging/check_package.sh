#!/usr/bin/env bash
# Checks the Debian package: its version, the run-time packages its Depends line names,
# and that it holds every program's executable, desktop entry, icon and metainfo.
# usage: check_package.sh DEB VERSION PREFIX PROGRAM...
set -euo pipefail
deb=$1 version=$2 prefix=$3
shift 3
status=0
fail() {
    echo "$*"
    status=1
}
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
# Written out here on purpose rather than read from tools/packages, so that a package
# dropped from that list by mistake fails this check: the fonts, the SVG plugins (for an
# icon theme's icons), the Wayland plugin and Qt's translations are loaded at run time, and
# the icons go into the hicolor theme; the Qt libraries come from the shared-library
# dependencies; qt6-base-abi holds the programs, which use Qt's platform interface, to the
# Qt they were built against.
for package in fonts-wine fonts-liberation2 libqt6svg6 qt6-translations-l10n qt6-wayland hicolor-icon-theme \
    libqt6widgets6 libqt6gui6 libqt6core6 qt6-base-abi; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for program in "$@"; do
    id=$prefix.$program
    for file in ./usr/bin/$program ./usr/share/applications/$id.desktop \
        ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/metainfo/$id.metainfo.xml; do
        grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
    done
done
exit $status
