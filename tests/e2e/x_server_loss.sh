#!/usr/bin/env bash
# The X server going away mid-run ends the game with status 1, and the event log's last line says why.
source "$(dirname "$0")/common.bash"
start_xvfb 1280x720x24

"$BIN" /window /nosound < /dev/null > "$WORK/out" 2>&1 &
GAME_PID=$!
log="$(LOG_DIR)/GameEventLog.log"
wait_loaded
sleep 1

kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""
expect_exit 1 30 "its X server went away"
last=$(tail -n 1 "$log")
[ "$last" = "GameEngine: the connection to the X server was lost; the game ends with exit status 1" ] \
    || fail "the log's last line is: $last"
echo "X server loss: ok"
