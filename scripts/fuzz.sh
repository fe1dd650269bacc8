#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds (default 10).
# FUZZ_SEED fixes the mutations' seed, so that a short run replays the same inputs each time; without
# it every run explores new ones.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
shopt -s nullglob
sources=(fuzz/*Fuzz.cpp)
if [ ${#sources[@]} -eq 0 ]; then
    echo "No fuzz targets."
    exit 0
fi
CC=clang CXX=clang++ bash scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_FUZZ=ON \
    -DQUORVANE_TESTS=OFF -DQUORVANE_BENCH=OFF -DQUORVANE_ASSETS=OFF
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
# A failing target stops the script; its corpus folder goes all the same.
work=""
trap '[ -n "$work" ] && rm -rf "$work"' EXIT
for source in "${sources[@]}"; do
    name=$(basename "$source" .cpp)
    corpus="fuzz/corpus/$name"
    work=$(mktemp -d)
    [ -d "$corpus" ] && cp -r "$corpus/." "$work/"
    # The font converter's seed: the head of the TrueType font the build already uses for the default font,
    # behind the one byte that picks the character height.
    system_font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    if [ "$name" = TrueTypeFontFuzz ] && [ -f "$system_font" ]; then
        { printf '\x10'; head -c 60000 "$system_font"; } > "$work/system_font_head.ttf"
    fi
    echo "Fuzzing $name for ${seconds}s"
    # A hang or a runaway allocation is a finding, not a stall: every input gets 10 s and 2 GB at most.
    # The finding's input is kept in build-fuzz/findings/ and the report printed in full.
    mkdir -p build-fuzz/findings
    if ! build-fuzz/fuzz/"$name" ${FUZZ_SEED:+-seed="$FUZZ_SEED"} -max_total_time="$seconds" -max_len=65536 \
        -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$PWD/build-fuzz/findings/$name-" -print_final_stats=1 \
        "$work" > "$work.log" 2>&1; then
        tail -n 80 "$work.log"
        echo "$name failed; its input is in build-fuzz/findings/" >&2
        rm -f "$work.log"
        exit 1
    fi
    tail -n 3 "$work.log"
    rm -rf "$work" "$work.log"
done
echo "Fuzz targets ran clean."
