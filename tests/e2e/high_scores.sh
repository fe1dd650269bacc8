#!/usr/bin/env bash
# The main menu's H key shows the pilot's high-score table kept beside the profile; a damaged table is
# refused with the line and the reason in the event log, and neither it nor the profile is changed by looking.
source "$(dirname "$0")/menus.bash"
start_xvfb 1280x720x24
mkdir -p "$(PROFILES)"
profile="$(PROFILES)/Ace.cfg"
table="$(PROFILES)/Ace.scores"
printf '[EngineConfig]\n[GameConfig]\ndifficulty=0\nhardcoremodeflag=0\nhiscore=912000\n[Controls]\n' > "$profile"
printf 'Quorvane high scores 1\n0 default 912000 eliminated 6000 2026-03-14\n0 default 15400 nolives 0 2026-03-12\n0 default 8800 escaped 0 -\n1 hardcore 5 nolives 0 2026-03-12\n' > "$table"

start_game
keys h
wait_log "High scores: Normal, Default, 3 of 10"
settle
keys Escape
settle
quit_game

# A table cut short: refused, and left as it is with the profile beside it.
printf 'Quorvane high scores 1\n0 default 912000 eliminated 6000 2026-03-' > "$table"
sums=$(md5sum "$table" "$profile")
start_game
keys h
wait_log "Ace.scores: table refused: line 2: no line end (the file is cut short)"
wait_log "High scores: Normal, Default, 0 of 10"
settle
keys Escape
settle
quit_game
[ "$(md5sum "$table" "$profile")" = "$sums" ] || fail "looking at a damaged table changed a file"
grep -q "^hiscore=912000$" "$profile" || fail "the profile lost its hiscore: $(cat "$profile")"
echo "high scores: ok"
