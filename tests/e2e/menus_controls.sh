#!/usr/bin/env bash
# A binding changed in the controls menu through its capture dialog is written as its "Controls" line when
# confirmed with OK; a change left with Cancel is not.
source "$(dirname "$0")/menus.bash"
start_xvfb 1280x720x24
start_game
create_pilot_and_skip_newsletter "Ace"
profile="$(PROFILES)/Ace.cfg"
# Fixed codes: 77 the Up arrow (the default of binding 0), 57 the W key, 58 the X key.
grep -q "^0=77$" "$profile" || fail "binding 0 is not the Up arrow to begin with: $(cat "$profile")"

# Main menu: down past the disabled Continue Game to Controls. The first capture button (keyboard Up) has
# the focus; Return opens its capture dialog and the next key becomes the binding.
keys Down Return
settle
keys Return
sleep 0.5
keys w
sleep 0.5
# Down through the other thirteen capture buttons, the dead-zone bar and Reset to Defaults to OK.
for _ in $(seq 16); do keys Down; done
keys Return
wait_log "Controls saved"
grep -q "^0=57$" "$profile" || fail "the new binding is not in the profile: $(cat "$profile")"
settle

# Rebound again, then cancelled: the profile keeps W.
keys Down Return
settle
keys Return
sleep 0.5
keys x
sleep 0.5
keys Escape
settle
grep -q "^0=57$" "$profile" || fail "a cancelled binding was written: $(cat "$profile")"
quit_game
echo "menus controls: ok"
