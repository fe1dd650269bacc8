#!/usr/bin/env bash
# First start with no pilot: the new-pilot screen fades in from black, cannot be left without a pilot,
# refuses a blank name, creates the pilot's profile, offers the newsletter and reaches the main menu.
source "$(dirname "$0")/menus.bash"
start_xvfb 1280x720x24
start_game

screenshot "$WORK/first.png"
[ "$(brightness "$WORK/first.png")" -gt 3 ] || fail "the first screen is black"
# Escape cannot leave the form while there is no pilot; a blank name is refused.
keys Escape Return
wait_log "Message: Pilot Name cannot be blank."
settle
keys Return
settle
[ -z "$(ls -A "$(PROFILES)" 2>/dev/null)" ] || fail "a profile was written before a name was given"

type_text "Ace 7"
keys Return
wait_log "Pilot created: Ace 7"
[ -s "$(PROFILES)/Ace 7.cfg" ] || fail "no profile file for the new pilot: $(ls -la "$(PROFILES)")"
settle
screenshot "$WORK/newsletter.png"
keys Escape
settle
screenshot "$WORK/main.png"
[ "$(brightness "$WORK/main.png")" -gt 3 ] || fail "the main menu is black"
# The pilot line at the top of the menu differs between the newsletter form and the main menu.
diff=$(compare -metric AE -crop 1280x200+0+150 "$WORK/newsletter.png" "$WORK/main.png" null: 2>&1 || true)
[ "${diff%% *}" -gt 1000 ] 2>/dev/null || fail "the menu region did not change ($diff)"

# Start a game from the main menu: Start New Game, then Start.
keys Return
settle
keys Return
wait_log "Starting a new game: difficulty 0, default mode"
sleep 2
quit_game
# A restart with one pilot goes straight to the main menu and does not ask for a pilot again.
start_game
grep -q "Pilot created" "$(LOG)" && fail "a pilot was created again"
[ "$(ls "$(PROFILES)" | wc -l)" -eq 1 ] || fail "pilots: $(ls "$(PROFILES)")"
quit_game
echo "menus first start: ok"
