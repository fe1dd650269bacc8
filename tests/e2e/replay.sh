#!/usr/bin/env bash
# A game played with real keys is recorded: twenty seconds of flying and firing, then F1 held to the end of
# the game. The game-over line and the replay's "Replay saved" lines are in the event log, the last game and
# the pilot's best are in Replays/. Started again with "/replay" on the last game, the game plays it back and
# says it reached the same score and digest, then shows the main menu. A damaged replay is refused with its
# path and the reason, and the game starts as usual.
source "$(dirname "$0")/menus.bash"
start_xvfb 1280x720x24
REPLAYS="$XDG_DATA_HOME/Kelmora/Elelsmsu_3993vwod/Replays"
start_game
create_pilot_and_skip_newsletter "Ace"
start_new_game

over() { grep -q "^Game over: " "$(LOG)"; }
fire() {
    xdotool keydown Control_L
    sleep 0.3
    xdotool keyup Control_L
    sleep 0.2
}
start=$SECONDS
side=Left
while [ $((SECONDS - start)) -lt 20 ] && ! over; do
    xdotool keydown $side
    fire
    xdotool keyup $side
    fire
    [ $side = Left ] && side=Right || side=Left
done
xdotool keydown F1
while [ $((SECONDS - start)) -lt 700 ] && ! over; do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 1
done
xdotool keyup F1
wait_log "Game over: " 5
line=$(grep "^Game over: " "$(LOG)")
[[ "$line" =~ score\ ([0-9]+) ]] || fail "no score in the game-over line: $line"
score="${BASH_REMATCH[1]}"
wait_log "Replay saved: $REPLAYS/Last.qvr"
wait_log "Replay saved: $REPLAYS/Best-Ace-Normal-Default.qvr"
[ -s "$REPLAYS/Last.qvr" ] || fail "no last game in $REPLAYS: $(ls -la "$REPLAYS" 2>&1)"
cmp -s "$REPLAYS/Last.qvr" "$REPLAYS/Best-Ace-Normal-Default.qvr" || fail "the first game is not the best"
cp "$REPLAYS/Last.qvr" "$WORK/game.qvr"
quit_game

# The replay, played back in a window as the game is: the same score, the same digest.
start_game /replay "$WORK/game.qvr"
wait_log "Playing replay $WORK/game.qvr: pilot Ace, difficulty 0, default mode"
wait_log "Replay finished: score $score, matches" 700
grep -q "Replay diverged" "$(LOG)" && fail "the replay diverged: $(grep "Replay diverged" "$(LOG)")"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after the replay: $(cat "$WORK/out")"
settle
# Back on the main menu: its logo is on the screen.
shot="$WORK/menu.png"
screenshot "$shot"
[ "$(logo_level "$shot")" -gt 30 ] || fail "no main menu after the replay ($(logo_level "$shot"))"
quit_game

# A damaged replay: the path and the reason, and the usual first screen.
head -c 40 "$WORK/game.qvr" > "$WORK/cut.qvr"
start_game /replay "$WORK/cut.qvr"
wait_log "Replay refused: $WORK/cut.qvr: truncated"
kill -0 "$GAME_PID" 2>/dev/null || fail "a damaged replay ended the game: $(cat "$WORK/out")"
quit_game
cmp -s "$WORK/game.qvr" "$REPLAYS/Last.qvr" || fail "watching replays changed the last game"
echo "replay: ok (score $score)"
