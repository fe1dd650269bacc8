#!/usr/bin/env bash
# A game played to its end reaches the game-over screen: the ship fires at the first waves for points, then
# F1 held runs the level's clock eight times faster and keeps new enemies back, so within a minute or two of
# frames the last boss, which comes regardless, pours its fire onto the idle ship until its last life is
# gone: "Game Over", "No Lives Left". The score goes into the pilot's profile as the new hiscore and into the
# pilot's high-score table, Main Menu leads back to the menus, where H shows that table, and Exit Game ends
# the program normally with the profile intact.
source "$(dirname "$0")/menus.bash"
start_xvfb 1280x720x24
start_game
create_pilot_and_skip_newsletter "Ace"
profile="$(PROFILES)/Ace.cfg"
grep -q "^hiscore=" "$profile" && fail "a new pilot already has a hiscore: $(cat "$profile")"

start_new_game
grep -qx "Starting a new game: difficulty 0, default mode" "$(LOG)" || fail "no game at the default difficulty"

over() { grep -q "^Game over: " "$(LOG)"; }
# A held fire key (left Ctrl by default) fires one burst; each press fires the next.
fire() {
    xdotool keydown Control_L
    sleep 0.3
    xdotool keyup Control_L
    sleep 0.2
}
# The first waves, at the normal pace, while the ship sweeps from side to side under them. The waves keep
# to the music's clock but fly by frames, so a slow, busy machine needs the whole minute to shoot any down.
start=$SECONDS
side=Left
while [ $((SECONDS - start)) -lt 60 ] && ! over; do
    xdotool keydown $side
    fire
    fire
    xdotool keyup $side
    fire
    fire
    [ $side = Left ] && side=Right || side=Left
done
# Then fast to the end, still firing at whatever is left.
xdotool keydown F1
while [ $((SECONDS - start)) -lt 700 ] && ! over; do
    kill -0 "$GAME_PID" 2>/dev/null || break
    fire
done
xdotool keyup F1
over || kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended in play: $(cat "$WORK/out")"
wait_log "Game over: " 5
echo "game over after $((SECONDS - start)) s: $(grep "^Game over: " "$(LOG)")"

# The one outcome this play reaches: every life lost with the boss still flying.
line=$(grep "^Game over: " "$(LOG)")
[ "$(grep -c "^Game over: " "$(LOG)")" -eq 1 ] || fail "more than one game over: $(grep "^Game over: " "$(LOG)")"
[[ "$line" =~ ^Game\ over:\ Game\ Over,\ No\ Lives\ Left,\ score\ ([0-9]+)(,\ new\ hiscore)?$ ]] ||
    fail "not the outcome of an idle ship under the boss's fire: $line"
score="${BASH_REMATCH[1]}" new="${BASH_REMATCH[2]}"
[ "$score" -gt 0 ] || fail "no points scored: $line"
[ -n "$new" ] || fail "a first score above nothing is not a new hiscore: $line"
grep -qx "hiscore=$score" "$profile" || fail "the profile does not hold the hiscore $score: $(cat "$profile")"
cp "$profile" "$WORK/after_game.cfg"
# The game also takes the first place of the pilot's table for its difficulty and mode, in a file of its own.
table="$(PROFILES)/Ace.scores"
wait_log "Ace.scores: score $score entered 1st (difficulty 0, default)" 5
[ "$(head -n1 "$table")" = "Quorvane high scores 1" ] || fail "not a high-score table: $(cat "$table")"
grep -qE "^0 default $score nolives 0 [0-9]{4}-[0-9]{2}-[0-9]{2}$" "$table" ||
    fail "the table does not hold the game: $(cat "$table")"

# The game-over screen: the world behind, the title bright above it.
settle
shot=$(f12_screenshot)
mean=$(brightness "$shot")
[ "$mean" -gt 3 ] || fail "the game-over screen is black ($mean)"
heading=$(convert "$shot" -crop 400x50+440+180 -colorspace Gray -format '%[fx:int(255*mean)]' info:)
[ "$heading" -gt 25 ] || fail "no title on the game-over screen ($heading)"

# Main Menu goes back to the menus, which still run; Exit Game asks first, then ends the program.
click_control 668   # Main Menu
settle
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after Main Menu: $(cat "$WORK/out")"
menu=$(f12_screenshot)
level=$(logo_level "$menu")
[ "$level" -gt 30 ] || fail "no main menu after the game-over screen ($level)"
# H shows the table with the game in it; Escape comes back.
keys h
wait_log "High scores: Normal, Default, 1 of 10" 10
settle
keys Escape
settle
exit_from_main_menu
cmp -s "$profile" "$WORK/after_game.cfg" || fail "the profile changed on exit: $(cat "$profile")"
echo "game to the end: ok"
