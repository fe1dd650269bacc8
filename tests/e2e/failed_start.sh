#!/usr/bin/env bash
# A failed start prints the error text, shows no game window and never waits for input nobody can give.
source "$(dirname "$0")/common.bash"

support="Please send a technical support message via the Kelmora website (www.kelmora.example)"

# User data under a path that cannot be a folder (even for root): the log cannot be written.
touch "$WORK/not-a-folder"
unset DISPLAY
status=0
XDG_DATA_HOME="$WORK/not-a-folder" timeout 10 "$BIN" /window < /dev/null 2> "$WORK/stderr" || status=$?
[ "$status" -eq 1 ] || fail "a failed start exited with $status, not 1"
err=$(cat "$WORK/stderr")
[[ "$err" == *"Game Startup Error"* ]] || fail "no title on standard error: $err"
log="$WORK/not-a-folder/Kelmora/Elelsmsu_3993vwod/Logs/GameEventLog.log"
[[ "$err" == *$'An error occurred during game startup.\n\nUnable to write to user data folders.\n\n'"$log: Not a directory"$'\n\n'"$support"* ]] \
    || fail "unexpected error text: $err"

# A copy of the game with no data beside it or in the installed data folder: the error names both places.
mkdir -p "$WORK/lone/bin"
cp "$BIN" "$WORK/lone/bin/quorvane"
status=0
QUORVANE_NO_MODAL=1 timeout 10 "$WORK/lone/bin/quorvane" /window < /dev/null 2> "$WORK/stderr" || status=$?
[ "$status" -eq 1 ] || fail "a start without data exited with $status, not 1: $(cat "$WORK/stderr")"
err=$(cat "$WORK/stderr")
[[ "$err" == *$'Unable to locate the game\'s data folders. No "Sprites" folder in:\n'"$WORK/lone/bin/../Sprites/"$'\n'"$WORK/lone/bin/../share/games/quorvane/Sprites/"$'\n'* ]] \
    || fail "the missing data's error does not name the folders: $err"
grep -qF "GameEngine::ShowStartupError: Unable to locate the game's data folders." "$(LOG_DIR)/GameEventLog.log" \
    || fail "the missing data is not in the event log"

# No display at all: the start fails cleanly instead of aborting in the window library.
status=0
timeout 10 "$BIN" /window < /dev/null 2> "$WORK/stderr" || status=$?
[ "$status" -eq 1 ] || fail "a start without a display exited with $status, not 1: $(cat "$WORK/stderr")"
grep -qF "Unable to create the game window." "$WORK/stderr" || fail "no window error: $(cat "$WORK/stderr")"

# Under a display the box waits for OK, Enter, Escape or a close; the game window never appears.
start_xvfb
XDG_DATA_HOME="$WORK/not-a-folder" "$BIN" /window < /dev/null > "$WORK/out" 2>&1 &
GAME_PID=$!
box=""
for _ in $(seq 100); do
    box=$(xdotool search --name "^Game Startup Error$" 2>/dev/null | head -n1 || true)
    [ -n "$box" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "ended without showing the box: $(cat "$WORK/out")"
    sleep 0.1
done
[ -n "$box" ] || fail "no error box"
[ -z "$(xdotool search --name "Quorvane" 2>/dev/null || true)" ] || fail "a game window is open"
# Key press only: the box is gone before a release could reach it.
xdotool keydown --window "$box" Return 2>/dev/null || true
for _ in $(seq 100); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$GAME_PID" 2>/dev/null && fail "the box did not close on Enter"
status=0
wait "$GAME_PID" || status=$?
[ "$status" -eq 1 ] || fail "exited with $status after the box, not 1"
GAME_PID=""

# QUORVANE_NO_MODAL: only the text, even with a display.
status=0
QUORVANE_NO_MODAL=1 XDG_DATA_HOME="$WORK/not-a-folder" timeout 10 "$BIN" /window < /dev/null 2> "$WORK/stderr" \
    || status=$?
[ "$status" -eq 1 ] || fail "the unattended failed start exited with $status, not 1"
grep -qF "Unable to write to user data folders." "$WORK/stderr" || fail "no error text without the box"
echo "failed start: ok"
