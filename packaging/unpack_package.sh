#!/usr/bin/env bash
# Unpacks the Debian package afresh into the scratch folder ROOT, where the tests start the
# programs as the package installs them.
# usage: unpack_package.sh DEB ROOT
set -euo pipefail
deb=$1 root=$2
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
