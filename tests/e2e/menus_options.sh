#!/usr/bin/env bash
# Options changed and confirmed are written to the pilot's profile and survive a restart; options changed
# and cancelled are not. A click on the main menu's Options button opens the menu.
source "$(dirname "$0")/menus.bash"
start_xvfb 1280x720x24
start_game
create_pilot_and_skip_newsletter "Ace"
profile="$(PROFILES)/Ace.cfg"

# Options: the sound bar has the focus; ten steps left, then down to OK.
click_control 524.5
settle
keys Left Left Left Left Left Left Left Left Left Left Down Down Down Return
wait_log "Options kept: sound 80"
grep -q "^SoundVolume=80$" "$profile" || fail "the kept sound volume is not in the profile: $(cat "$profile")"
settle

# Changed and cancelled: the profile keeps 80. From Start New Game, down past the disabled Continue Game
# and Controls to Options.
keys Down Down Return
settle
keys Left Left Left Left Left Left Left Left Left Left Down Right Right Escape
settle
grep -q "^SoundVolume=80$" "$profile" || fail "a cancelled sound volume was kept: $(cat "$profile")"
quit_game

start_game
# Straight to the main menu with the pilot's options.
keys Down Down Return
settle
keys Down Down Down Return
wait_log "Options kept: sound 80"
grep -q "^SoundVolume=80$" "$profile" || fail "the sound volume did not survive a restart: $(cat "$profile")"
quit_game
echo "menus options: ok"
