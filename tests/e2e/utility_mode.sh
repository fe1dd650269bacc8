#!/usr/bin/env bash
# Utility mode prints its banner and the parameters and never waits for a key nobody can press.
source "$(dirname "$0")/common.bash"
unset DISPLAY

out=$(timeout 10 "$BIN" /utility < /dev/null) || fail "/utility exited with $?"
expected=$'Lumora Utility Mode\n-------------------------\n\n\nApplication Command Line Parameters:\n  /utility\n\nProcessing Batch Utility Command Line Parameters'
[ "$out" = "$expected" ] || fail "unexpected /utility output:"$'\n'"$out"
grep -qxF "*** Utility Mode - game will not start and output will go to console" "$(LOG_DIR)/GameEventLog.log" \
    || fail "the event log lacks the utility mode line"

# "/pause" and a failing command would wait for a key, but not without a terminal.
out=$(timeout 10 "$BIN" /UTILITY /Pause < /dev/null) || fail "/utility /pause exited with $?"
[[ "$out" != *"Press any key"* ]] || fail "prompted for a key without a terminal"
# A failed command ends the program at once with status 1, so scripts and builds see it.
status=0
out=$(timeout 10 "$BIN" /utility /fontconvert menu.ttf menufont < /dev/null) || status=$?
[ "$status" -eq 1 ] || fail "a failed batch exited with $status, not 1"
[[ "$out" == *"** Font Convert failed. Option must be followed by <source path> <destination name> <character height>."* ]] \
    || fail "no font usage message:"$'\n'"$out"

# On a terminal the prompt appears and one key ends the wait.
out=$(printf 'x' | timeout 10 script -qec "'$BIN' /utility /pause" /dev/null) \
    || fail "the key wait on a terminal did not end (status $?)"
[[ "$out" == *"Press any key to continue..."* ]] || fail "no prompt on a terminal:"$'\n'"$out"
echo "utility mode: ok"
