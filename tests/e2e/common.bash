# Shared set-up for end-to-end scripts: a private Xvfb, a private user data folder, helpers.
set -euo pipefail
BIN="$1"
WORK=$(mktemp -d)
export XDG_DATA_HOME="$WORK/data"
mkdir -p "$XDG_DATA_HOME"
XVFB_PID=""
cleanup() {
    [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
start_xvfb() {
    local size="${1:-1280x1024x24}" attempt number
    # A random high display number: servers that pick the lowest free number race each other when several
    # test runs share the machine, and two of them can end up answering on the same display. -noreset keeps
    # the server from resetting (and refusing connections) each time its last client, such as xdotool, leaves.
    for attempt in 1 2 3 4 5; do
        number=$((1000 + RANDOM % 30000))
        [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
        : > "$WORK/displayfd"
        exec 5> "$WORK/displayfd"
        Xvfb ":$number" -displayfd 5 -screen 0 "$size" -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
        XVFB_PID=$!
        exec 5>&-
        # Xvfb writes its display number once it accepts connections; on a busy machine that can take a while.
        for _ in $(seq 300); do
            [ -s "$WORK/displayfd" ] && break
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        if [ -s "$WORK/displayfd" ]; then
            export DISPLAY=":$(head -n1 "$WORK/displayfd")"
            return 0
        fi
        kill "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    done
    fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
}
LOG_DIR() { echo "$XDG_DATA_HOME/Kelmora/Elelsmsu_3993vwod/Logs"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

# wait_loaded: the game has loaded its last resource, the "Thump" sound, and still runs.
wait_loaded() {
    local log
    log="$(LOG_DIR)/GameEventLog.log"
    for _ in $(seq 900); do
        [ -f "$log" ] && grep -q "Thump.wav" "$log" && return 0
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while loading: $(cat "$WORK/out")"
        sleep 0.1
    done
    fail "loading did not finish"
}

# expect_exit <status> <seconds> <after what>: the game ends within the time, with that exit status.
expect_exit() {
    local expected="$1" tries=$(($2 * 10)) status=0
    for _ in $(seq "$tries"); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$GAME_PID" 2>/dev/null && fail "the game kept running after $3"
    wait "$GAME_PID" || status=$?
    GAME_PID=""
    [ "$status" -eq "$expected" ] || fail "the game exited with $status, not $expected: $(cat "$WORK/out")"
}

# f12_screenshot: the game saves a screenshot when F12 is pressed; prints the saved file's path.
f12_screenshot() {
    local log before shot
    log="$(LOG_DIR)/GameEventLog.log"
    before=$(grep -c "^Screenshot saved: " "$log" || true)
    xdotool key F12
    for _ in $(seq 200); do
        [ "$(grep -c "^Screenshot saved: " "$log" || true)" -gt "$before" ] && break
        sleep 0.1
    done
    shot=$(sed -n 's/^Screenshot saved: //p' "$log" | tail -n1)
    [ "$(grep -c "^Screenshot saved: " "$log" || true)" -gt "$before" ] && [ -n "$shot" ] && [ -s "$shot" ] ||
        fail "no screenshot saved"
    echo "$shot"
}
# logo_level <file>: the mean grey level where the menus' logo sits on a 1280 x 720 screen: the logo is a
# large bright shape, the sky only has stars.
logo_level() { convert "$1" -crop 400x60+440+45 -colorspace Gray -format '%[fx:int(255*mean)]' info:; }
