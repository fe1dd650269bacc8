#!/usr/bin/env bash
# The X server going away mid-run ends the game with status 1, and the event log's last line says why.
source "$(dirname "$0")/common.bash"
start_xvfb 1280x720x24

"$BIN" /window /nosound < /dev/null > "$WORK/out" 2>&1 &
GAME_PID=$!
log="$(LOG_DIR)/GameEventLog.log"
for _ in $(seq 900); do
    [ -f "$log" ] && grep -q "Thump.wav" "$log" && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while loading: $(cat "$WORK/out")"
    sleep 0.1
done
grep -q "Thump.wav" "$log" || fail "loading did not finish"
sleep 1

kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""
for _ in $(seq 300); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$GAME_PID" 2>/dev/null && fail "the game still runs without its X server"
status=0
wait "$GAME_PID" || status=$?
GAME_PID=""
[ "$status" -eq 1 ] || fail "exited with $status, not 1: $(cat "$WORK/out")"
last=$(tail -n 1 "$log")
[ "$last" = "GameEngine: the connection to the X server was lost; the game ends with exit status 1" ] \
    || fail "the log's last line is: $last"
echo "X server loss: ok"
