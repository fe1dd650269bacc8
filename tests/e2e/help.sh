#!/usr/bin/env bash
# "/help" prints the help in place of the game, with or without "/utility", and exits at once unattended.
source "$(dirname "$0")/common.bash"
unset DISPLAY

for switches in "/help" "/utility /HELP"; do
    # shellcheck disable=SC2086
    out=$(timeout 10 "$BIN" $switches < /dev/null 2> "$WORK/stderr") || fail "$switches exited with $?"
    [[ "$out" == *$'\nCommand Line Help:\n\n    /window        Displays the game in a window\n'* ]] \
        || fail "$switches printed no help:"$'\n'"$out"
    [[ "$out" == *"    /spriteconvert <source path> <destination name>"* ]] || fail "$switches: help is cut short"
    [[ "$out" == *"Processing Batch Utility Command Line Parameters"* ]] || fail "$switches: no batch step"
    # The game did not try to start: no error box text.
    [ ! -s "$WORK/stderr" ] || fail "$switches wrote to standard error: $(cat "$WORK/stderr")"
done
echo "help: ok"
