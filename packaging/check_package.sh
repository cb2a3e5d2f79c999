#!/usr/bin/env bash
# Makes the Debian package of the build folder $1 in a scratch folder and has lintian check it:
# no error and no warning may remain (the informational tags are shown). Skipped (77) without
# lintian.
set -euo pipefail
command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack --config "$1/CPackConfig.cmake" -G DEB -B "$scratch" >/dev/null
package=$(ls "$scratch"/*.deb)
lintian --display-info --fail-on error,warning "$package"
echo "lintian: no errors or warnings in $(basename "$package")"
