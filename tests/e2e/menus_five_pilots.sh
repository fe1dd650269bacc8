#!/usr/bin/env bash
# The pilot list holds five pilots: once five exist, Create New Pilot answers "No spare slots." instead of
# opening the new-pilot form, writes no sixth profile and leaves the five as they were.
source "$(dirname "$0")/menus.bash"
start_xvfb 1280x720x24
start_game
pilots=("Ace" "Baron" "Comet" "Drake" "Echo")
create_pilot_and_skip_newsletter "${pilots[0]}"

# From the main menu, "press here if you're not ..." leads to the pilot list, whose Create New Pilot opens
# the new-pilot form; after the newsletter form the new pilot is at the main menu.
for name in "${pilots[@]:1}"; do
    keys Up Return
    settle
    click_control 484   # Create New Pilot
    settle
    create_pilot_and_skip_newsletter "$name"
done
[ "$(ls "$(PROFILES)" | wc -l)" -eq 5 ] || fail "pilots: $(ls "$(PROFILES)")"
declare -A sums
for name in "${pilots[@]}"; do
    sums[$name]=$(md5sum < "$(PROFILES)/$name.cfg")
done

keys Up Return
settle
before=$(f12_screenshot)
click_control 484   # Create New Pilot
wait_log "Message: No spare slots."
settle
box=$(f12_screenshot)
# The message box covers the middle of the list: that region changes, while the screen is not black.
diff=$(compare -metric AE -fuzz 10% -crop 800x300+240+210 "$before" "$box" null: 2>&1 || true)
echo "message region: $diff pixels changed"
[ "${diff%% *}" -gt 1000 ] 2>/dev/null || fail "the message did not show ($diff)"
[ "$(grep -c "Pilot created: " "$(LOG)")" -eq 5 ] || fail "pilots created: $(grep "Pilot created: " "$(LOG)")"

# OK closes the message on the list, which still leads back to the main menu.
keys Return
settle
[ "$(ls "$(PROFILES)" | wc -l)" -eq 5 ] || fail "pilots after the message: $(ls "$(PROFILES)")"
for name in "${pilots[@]}"; do
    [ "$(md5sum < "$(PROFILES)/$name.cfg")" = "${sums[$name]}" ] || fail "$name's profile changed"
done
quit_game
for name in "${pilots[@]}"; do
    [ "$(md5sum < "$(PROFILES)/$name.cfg")" = "${sums[$name]}" ] || fail "$name's profile changed on exit"
done
echo "menus five pilots: ok"
