#!/usr/bin/env bash
# Renaming a pilot to another pilot's name is refused and both profiles stay as they were; a free name is
# taken. The pilot list's buttons are clicked with the mouse.
source "$(dirname "$0")/menus.bash"
start_xvfb 1280x720x24
start_game
create_pilot_and_skip_newsletter "Ace"

# From the main menu, "press here if you're not Ace" leads to the pilot list.
keys Up Return
settle
click_control 484   # Create New Pilot
settle
create_pilot_and_skip_newsletter "Baron"
keys Up Return
settle
ace=$(md5sum < "$(PROFILES)/Ace.cfg")
baron=$(md5sum < "$(PROFILES)/Baron.cfg")

click_control 540   # Rename: the current pilot, Baron, is checked
settle
keys BackSpace BackSpace BackSpace BackSpace BackSpace
type_text "Ace"
keys Return
wait_log "Message: Pilot Name already exists."
settle
[ "$(md5sum < "$(PROFILES)/Ace.cfg")" = "$ace" ] || fail "Ace's profile changed"
[ "$(md5sum < "$(PROFILES)/Baron.cfg")" = "$baron" ] || fail "Baron's profile changed"
[ "$(ls "$(PROFILES)" | wc -l)" -eq 2 ] || fail "pilots: $(ls "$(PROFILES)")"

# OK closes the message; the form still holds the name, which is made free.
keys Return
settle
keys BackSpace BackSpace BackSpace
type_text "Red Baron"
keys Return
wait_log "Pilot renamed: Baron to Red Baron"
[ -s "$(PROFILES)/Red Baron.cfg" ] || fail "no renamed profile: $(ls "$(PROFILES)")"
[ ! -e "$(PROFILES)/Baron.cfg" ] || fail "the old profile is still there"
quit_game
echo "menus rename: ok"
