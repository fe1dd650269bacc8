#!/usr/bin/env bash
# Builds the Debian package and checks it as a distribution would: its desktop entry and metainfo
# validate, lintian finds no error, its manual page renders and names every switch, and the game runs from
# the package's files unpacked into a scratch folder. Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/package.sh "$@"
bash tests/package/unpacked_package.sh build-package/package/quorvane_*_amd64.deb
