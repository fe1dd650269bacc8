#!/usr/bin/env bash
# The build's utility runner for asset conversion: the game gets its switches untouched (wildcards
# included), no terminal and no display, and a conversion that writes nothing fails the build.
source "$(dirname "$0")/common.bash"
RUNNER="$(cd "$(dirname "$0")/../.." && pwd)/tools/RunUtility.cmake"
FAKE="$WORK/fake_game.sh"
export FAKE_LOG="$WORK/called.txt"
export FAKE_TARGET="$WORK/Sprites/Star.spr"

# Stands in for the game: records how it was started and writes the sprite file when asked to.
cat > "$FAKE" <<'EOF'
#!/usr/bin/env bash
{
    printf '[%s]\n' "$@"
    echo "home=$XDG_DATA_HOME"
    echo "display=${DISPLAY:-none}"
    if [ -t 0 ]; then echo "stdin=terminal"; else echo "stdin=other"; fi
} > "$FAKE_LOG"
if [ "${FAKE_WRITES:-1}" = 1 ]; then printf 'SH2' > "$FAKE_TARGET"; fi
echo "Lumora Utility Mode"
exit 0
EOF
chmod +x "$FAKE"

run() {
    DISPLAY=:4321 cmake -DGAME="$FAKE" -DDATA_HOME="$WORK/home" -DOUTPUTS="$FAKE_TARGET" -P "$RUNNER" \
        -- /spriteconvert "$WORK/art/Star/Star_*.tga" Star > "$WORK/runner.txt" 2>&1
}

# A conversion that writes its output succeeds; the game saw exactly what the build meant.
run || fail "runner failed although the output was written: $(cat "$WORK/runner.txt")"
expected="[/utility]
[/spriteconvert]
[$WORK/art/Star/Star_*.tga]
[Star]
home=$WORK/home
display=none
stdin=other"
[ "$(cat "$FAKE_LOG")" = "$expected" ] || fail "game started with: $(cat "$FAKE_LOG")"
[ -d "$WORK/home" ] || fail "the private data folder was not created"

# The utility mode exits normally after a failed conversion: the missing file must fail the step,
# even when an old copy was there before.
export FAKE_WRITES=0
if run; then fail "runner succeeded although nothing was written"; fi
grep -q "did not write: $FAKE_TARGET" "$WORK/runner.txt" || fail "no useful message: $(cat "$WORK/runner.txt")"
grep -q "Lumora Utility Mode" "$WORK/runner.txt" || fail "the game's own output is not shown on failure"
[ ! -e "$FAKE_TARGET" ] || fail "a stale output survived a failed conversion"
echo "PASS"
