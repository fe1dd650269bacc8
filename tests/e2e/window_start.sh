#!/usr/bin/env bash
# "/window" opens the game window under Xvfb, logs the graphics card, profiles frames, and exits when closed.
source "$(dirname "$0")/common.bash"
start_xvfb

# A start-up error prints its text and ends the game instead of waiting in its box.
QUORVANE_NO_MODAL=1 "$BIN" /window /profile < /dev/null > "$WORK/out" 2>&1 &
GAME_PID=$!
window=""
for _ in $(seq 600); do
    window=$(xdotool search --name "^Quorvane v1.00$" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before its window appeared: $(cat "$WORK/out")"
    sleep 0.1
done
[ -n "$window" ] || fail "no game window after a minute: $(cat "$WORK/out")"
# Every resource loads before the first screen shows; the last one is the "Thump" sound.
for _ in $(seq 600); do
    grep -q "Thump.wav" "$(LOG_DIR)/GameEventLog.log" && break
    sleep 0.1
done
sleep 1
grep -q "Graphics Card Details (OpenGL Support)" "$(LOG_DIR)/GameEventLog.log" || fail "no graphics card details"

# The first screen draws: its bottom-left corner shows the dark blue of the sky (brighter where a nebula drifts).
import -window "$window" "$WORK/window.png"
rgb=$(convert "$WORK/window.png" -crop 1x1+20+460 -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
read -r red green blue <<< "$rgb"
[ "$blue" -gt "$red" ] && [ "$blue" -gt "$green" ] && [ "$blue" -lt 160 ] || fail "not the dark blue screen: $rgb"

python3 "$(dirname "$0")/close_window.py" "$window"
expect_exit 0 10 "its window was closed"

profile="$(LOG_DIR)/PerformanceProfile.log"
grep -q "GameEngine::ProcessFrame$" "$profile" || fail "no frame block in the profile"
grep -q " - GameStateManager::Update$" "$profile" || fail "the state update is not nested in the frame"
# The first menu has the world moving behind it: its blocks appear by their labels, nested in the state's.
grep -q " - - World::Update$" "$profile" || fail "the world's update is not in the profile"
grep -q " - - - Starfield::Draw$" "$profile" || fail "the starfield's drawing is not in the profile"
if grep -q "Profiler has been disabled" "$(LOG_DIR)/GameEventLog.log"; then
    fail "the profiler was misused during the run"
fi
echo "window start: ok"
