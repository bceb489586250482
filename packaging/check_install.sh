#!/usr/bin/env bash
# Installs the build folder BUILD into the scratch folder ROOT with prefix /usr and checks
# the installed tree.
# usage: check_install.sh CMAKE BUILD ROOT PREFIX PROGRAM...
set -euo pipefail
cmake=$1 build=$2 root=$3
shift 3
rm -rf "$root"
"$cmake" --install "$build" --prefix "$root/usr" >/dev/null
exec "$(dirname "$0")/check_tree.sh" "$root" "$@"
