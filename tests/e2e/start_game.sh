#!/usr/bin/env bash
# The real game shows its loading bar, reaches the first screen, and a new pilot starts a game from the
# menus: the event log records the start at the stored difficulty and the screen changes from the menus to
# the world in play; Escape pauses to the main menu and Continue Game resumes.
source "$(dirname "$0")/common.bash"
start_xvfb 1280x720x24

"$BIN" /window /720 /nosound < /dev/null > "$WORK/out" 2>&1 &
GAME_PID=$!
log="$(LOG_DIR)/GameEventLog.log"

# While the files load, the loading screen shows the maker's logo and the bar's frame below it.
loading=""
for _ in $(seq 600); do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while loading: $(cat "$WORK/out")"
    if [ -f "$log" ] && grep -q "^Loading Sprite Set" "$log" && ! grep -q "Thump.wav" "$log"; then
        import -window root "$WORK/loading.png" 2>/dev/null && loading=yes
        grep -q "Thump.wav" "$log" && loading=""
        [ -n "$loading" ] && break
    fi
    sleep 0.05
done
[ -n "$loading" ] || fail "no screenshot while the resources were loading"
# The bar's frame spans the middle half of the screen at 80 % of its height; the screen around it is black.
frame=$(convert "$WORK/loading.png" -crop 600x16+340+580 -colorspace Gray -format '%[fx:int(255*mean)]' info:)
above=$(convert "$WORK/loading.png" -crop 600x16+340+540 -colorspace Gray -format '%[fx:int(255*maxima)]' info:)
[ "$frame" -ge 10 ] && [ "$above" -le 2 ] || fail "no loading bar: frame $frame, above it $above"
logo=$(convert "$WORK/loading.png" -crop 200x200+540+260 -colorspace Gray -format '%[fx:int(255*maxima)]' info:)
[ "$logo" -gt 150 ] || fail "no maker's logo on the loading screen: $logo"

wait_loaded
# The first screen fades in from black over 36 frames, which a busy machine may take seconds to draw.
sleep 10


# Keys go to the window under the pointer: the game fills this screen.
xdotool mousemove 640 360
title=$(f12_screenshot)
level=$(logo_level "$title")
[ "$level" -gt 30 ] || fail "no title logo on the first screen ($level)"

# The new-pilot form, the newsletter form (Escape), the main menu's Start New Game, and Start.
xdotool type --delay 60 "Ace"
xdotool key Return
sleep 1.5
xdotool key Escape
sleep 1.5
xdotool key Return
sleep 1.5
xdotool key Return
for _ in $(seq 50); do
    grep -q "^Starting a new game: " "$log" && break
    sleep 0.1
done
grep -qx "Starting a new game: difficulty 0, default mode" "$log" ||
    fail "no game started at the default difficulty: $(grep -i "game" "$log" | tail -n3)"

# After the 0.4 s cross-fade the world in play fills the screen: the title is gone, the ship flies in.
sleep 10
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after starting play: $(cat "$WORK/out")"
play=$(f12_screenshot)
level=$(logo_level "$play")
[ "$level" -lt 20 ] || fail "the title is still showing after the game started ($level)"
mean=$(convert "$play" -colorspace Gray -format '%[fx:int(255*mean)]' info:)
[ "$mean" -gt 2 ] || fail "the screen is black in play"
# The head-up display's score sits in the top-left corner: in play it is more than the dark sky.
score=$(convert "$play" -crop 100x24+8+10 -colorspace Gray -format '%[fx:int(255*mean)]' info:)
echo "logo area: title $(logo_level "$title"), play $level; score area in play: $score"
[ "$score" -gt 30 ] || fail "no score in the head-up display ($score)"

# Escape pauses into the main menu, whose focused Continue Game resumes the same game; the window's close
# button then ends the program.
# Over play, the menu takes presses once it has faded in, which a busy machine may take seconds to draw.
xdotool key Escape
sleep 8
paused=$(f12_screenshot)
level=$(logo_level "$paused")
[ "$level" -gt 30 ] || fail "no menu over the paused game ($level)"
xdotool key Return
sleep 10
resumed=$(f12_screenshot)
level=$(logo_level "$resumed")
[ "$level" -lt 20 ] || fail "the menu is still showing after Continue Game ($level)"
[ "$(grep -c "^Starting a new game: " "$log")" -eq 1 ] || fail "Continue Game started a new game"
window=$(xdotool search --name "^Quorvane v1.00$" | head -n1)
python3 "$(dirname "$0")/close_window.py" "$window"
expect_exit 0 10 "its window was closed"
echo "start game: ok"
