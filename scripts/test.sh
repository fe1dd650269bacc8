#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test,
# builds and checks the Debian package, then builds the libFuzzer targets with clang and runs each briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
bash scripts/build.sh build-test -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON -DQUORVANE_BENCH=OFF
# Leak detection is on everywhere. Its tracer crashes now and then ("Tracer caught signal 11") on the
# software OpenGL renderer's threads, so the tests keep that renderer on one thread (see
# tests/support/TestDisplay.cpp and the end-to-end tests' environment in tests/CMakeLists.txt), and on its
# records of the OpenGL driver's thread-local storage, which sanitizer builds do not keep
# (engine/system/LeakCheck.cpp).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
(cd build-test && ctest --output-on-failure -j2)
# The Debian package, built as a player would get it and checked by the distribution's own tools.
bash scripts/package-check.sh
if [ -f fuzz/CMakeLists.txt ] && command -v clang++ >/dev/null; then
    # A fixed seed: the check replays the corpus and the same short exploration every time, so a finding
    # from a longer run here, not chance, is what fails it. Longer runs: scripts/fuzz.sh <seconds>.
    FUZZ_SEED=1 bash scripts/fuzz.sh 10
fi
