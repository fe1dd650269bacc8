#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it (windowed unless other switches are given).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DQUORVANE_TESTS=OFF -DQUORVANE_BENCH=OFF
if [ $# -eq 0 ]; then
    set -- /window
fi
exec build/bin/quorvane "$@"
