#!/usr/bin/env bash
# The game loads every generated resource, shows its first screen, saves a screenshot on F12 and ends when
# its window is closed, all driven by real X input.
source "$(dirname "$0")/common.bash"
start_xvfb 1280x720x24

"$BIN" /window /720 /nosound < /dev/null > "$WORK/out" 2>&1 &
GAME_PID=$!
log="$(LOG_DIR)/GameEventLog.log"
wait_loaded
# The first screen fades in from black over 36 frames, which a busy machine may take seconds to draw.
sleep 6

# 25 sprite sets, the menu font, 9 tracks and 15 sounds, each reported as loaded.
loaded=$(grep -c "^ - OK$" "$log" || true)
[ "$loaded" -eq 50 ] || fail "$loaded resources reported OK, not 50: $(grep -B1 -i "fail" "$log" | head -20)"
if grep -q "FAILED" "$log"; then
    fail "a resource failed to load: $(grep -B1 "FAILED" "$log" | head -20)"
fi

# Keys go to the window under the pointer: the game fills this screen.
shot=$(f12_screenshot)
size=$(identify -format '%w %h' "$shot")
[ "$size" = "1280 720" ] || fail "screenshot is $size"
# The title screen is mostly night sky with bright artwork on it: the logo near the top centre is light.
mean=$(convert "$shot" -colorspace Gray -format '%[fx:int(255*mean)]' info:)
[ "$mean" -gt 3 ] && [ "$mean" -lt 120 ] || fail "screenshot brightness $mean is not a dark sky with artwork"
logo=$(convert "$shot" -crop 400x60+440+45 -colorspace Gray -format '%[fx:int(255*maxima)]' info:)
[ "$logo" -gt 150 ] || fail "no bright logo at the top: $logo"

# The first screen is the new-pilot form, which Escape cannot leave: the window's close button ends the game.
xdotool key Escape
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "Escape ended the game on the new-pilot screen"
window=$(xdotool search --name "^Quorvane v1.00$" | head -n1)
python3 "$(dirname "$0")/close_window.py" "$window"
expect_exit 0 10 "its window was closed"
echo "title screen: ok"
