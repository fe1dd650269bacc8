#!/usr/bin/env bash
# Left alone on the main menu, the game plays its shipped demo behind the logo, and a key stops it at once:
# the menu is back, no game was started by that key, and the demo left the pilot's profile and the replays
# folder as they were.
source "$(dirname "$0")/menus.bash"
start_xvfb 1280x720x24
REPLAYS="$XDG_DATA_HOME/Kelmora/Elelsmsu_3993vwod/Replays"
start_game
create_pilot_and_skip_newsletter "Ace"
grep -q "no demo on the main menu" "$(LOG)" && fail "the build's demo was not found: $(grep "no demo" "$(LOG)")"
cp "$(PROFILES)/Ace.cfg" "$WORK/before.cfg"

# Thirty seconds of frames; a sanitizer build on a busy machine draws fewer than 60 a second.
wait_log "Demo started" 300
sleep 3
shot="$WORK/demo.png"
screenshot "$shot"
# The logo stays on top of the demo.
[ "$(logo_level "$shot")" -gt 30 ] || fail "no logo over the demo ($(logo_level "$shot"))"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during the demo: $(cat "$WORK/out")"

# Return would start a new game from the menu: here it only stops the demo.
xdotool key Return
wait_log "Demo stopped at frame" 10
grep -q "Demo stopped at frame [0-9]*: a \(key\|button\) was pressed" "$(LOG)" ||
    fail "the demo did not stop on the key: $(grep "Demo stopped" "$(LOG)")"
settle
grep -q "^Starting a new game" "$(LOG)" && fail "the key that stopped the demo started a game"
screenshot "$shot"
[ "$(logo_level "$shot")" -gt 30 ] || fail "no main menu after the demo ($(logo_level "$shot"))"
cmp -s "$WORK/before.cfg" "$(PROFILES)/Ace.cfg" || fail "the demo changed the pilot's profile"
[ -z "$(ls -A "$REPLAYS" 2>/dev/null)" ] || fail "the demo wrote replays: $(ls "$REPLAYS")"
quit_game
echo "demo: ok"
