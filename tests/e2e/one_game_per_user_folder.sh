#!/usr/bin/env bash
# The user folder belongs to one game at a time, and nothing is written outside it or through a link: a
# second start on the same folder is refused untouched, the event log replaces a link in its place, and a
# data folder from the environment that is relative or missing is never used as given.
source "$(dirname "$0")/common.bash"
unset DISPLAY
logs="$(LOG_DIR)"

# A link in the log's place, even with "/help": the file it leads to stays as it was.
mkdir -p "$logs"
echo "keep me" > "$WORK/precious"
ln -s "$WORK/precious" "$logs/GameEventLog.log"
timeout 10 "$BIN" /help < /dev/null > /dev/null || fail "/help exited with $?"
[ "$(cat "$WORK/precious")" = "keep me" ] || fail "the log was written through its link"
[ -f "$logs/GameEventLog.log" ] && [ ! -L "$logs/GameEventLog.log" ] || fail "the link was not replaced"

# A relative XDG_DATA_HOME is ignored for the default under HOME; nothing lands in the current folder.
mkdir -p "$WORK/cwd" "$WORK/home"
(cd "$WORK/cwd" && XDG_DATA_HOME=relative HOME="$WORK/home" timeout 10 "$BIN" /help < /dev/null > /dev/null) ||
    fail "/help with a relative XDG_DATA_HOME exited with $?"
[ -z "$(ls -A "$WORK/cwd")" ] || fail "files were written under the current folder: $(ls -A "$WORK/cwd")"
[ -f "$WORK/home/.local/share/Kelmora/Elelsmsu_3993vwod/Logs/GameEventLog.log" ] || fail "no log under HOME"

# Neither variable and a user the system does not know: refused before anything is written.
chmod 755 "$WORK"
mkdir -p "$WORK/nobody"
chmod 777 "$WORK/nobody"
status=0
(cd "$WORK/nobody" && env -u HOME -u XDG_DATA_HOME QUORVANE_NO_MODAL=1 \
    setpriv --reuid=54321 --regid=54321 --clear-groups timeout 10 "$BIN" /window < /dev/null 2> "$WORK/stderr") ||
    status=$?
[ "$status" -eq 1 ] || fail "a start without a user folder exited with $status: $(cat "$WORK/stderr")"
grep -qF "Unable to locate user data folders." "$WORK/stderr" || fail "no error text: $(cat "$WORK/stderr")"
[ -z "$(ls -A "$WORK/nobody")" ] || fail "files were written before the check: $(ls -A "$WORK/nobody")"

# A second game on the same folder is refused with exit status 1 and leaves the first one's files alone.
start_xvfb
"$BIN" /window /nosound < /dev/null > "$WORK/out" 2>&1 &
GAME_PID=$!
wait_loaded
first_line=$(head -n1 "$logs/GameEventLog.log")
lines=$(wc -l < "$logs/GameEventLog.log")
status=0
QUORVANE_NO_MODAL=1 timeout 20 "$BIN" /window /nosound < /dev/null > /dev/null 2> "$WORK/stderr" || status=$?
[ "$status" -eq 1 ] || fail "the second game exited with $status, not 1: $(cat "$WORK/stderr")"
grep -qF "The game is already running for this user." "$WORK/stderr" || fail "no clear message: $(cat "$WORK/stderr")"
[ "$(head -n1 "$logs/GameEventLog.log")" = "$first_line" ] && [ "$(wc -l < "$logs/GameEventLog.log")" -ge "$lines" ] ||
    fail "the second game touched the first one's log"
kill -0 "$GAME_PID" 2>/dev/null || fail "the first game ended: $(cat "$WORK/out")"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""

# Once the first game has ended the folder is free again.
flock -n "$XDG_DATA_HOME/Kelmora/Elelsmsu_3993vwod/GameInstance.lock" true || fail "the folder is still locked"
echo "one game per user folder: ok"
