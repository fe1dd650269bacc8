#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test,
# then builds the libFuzzer targets with clang and runs each briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
bash scripts/build.sh build-test -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON -DQUORVANE_BENCH=OFF
# Leak detection stays off for the test binary and the game: its tracer crashes now and then while
# Mesa's software renderer threads are alive ("Tracer caught signal 11"), failing tests that leak
# nothing. The fuzz targets, which open no display, run with leak detection on.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
(cd build-test && ctest --output-on-failure -j2)
if [ -f fuzz/CMakeLists.txt ] && command -v clang++ >/dev/null; then
    bash scripts/fuzz.sh 10
fi
