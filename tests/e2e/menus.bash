# Helpers for the menus' end-to-end scripts: start the game in a 1280 x 720 window without sound, wait for
# event log lines, press keys, type and click where a menu control is, and close the window.
source "$(dirname "$0")/common.bash"

LOG() { echo "$(LOG_DIR)/GameEventLog.log"; }
PROFILES() { echo "$XDG_DATA_HOME/Kelmora/Elelsmsu_3993vwod/Profiles"; }

# start_game [switches...]: waits until every resource is loaded and the first screen has faded in.
start_game() {
    rm -f "$(LOG)"
    "$BIN" /window /720 /nosound "$@" < /dev/null > "$WORK/out" 2>&1 &
    GAME_PID=$!
    WINDOW=""
    for _ in $(seq 900); do
        WINDOW=$(xdotool search --name "^Quorvane v1.00$" 2>/dev/null | head -n1 || true)
        [ -n "$WINDOW" ] && [ -f "$(LOG)" ] && grep -q "Thump.wav" "$(LOG)" && break
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while starting: $(cat "$WORK/out")"
        sleep 0.1
    done
    grep -q "Thump.wav" "$(LOG)" || fail "loading did not finish"
    # Keys go to the window under the pointer; park the pointer in a corner no control covers.
    xdotool mousemove 5 5
    settle
}

# Waits out a menu change (0.8 s of frames) with room to spare: a sanitizer build on a busy machine draws
# far fewer than 60 frames a second.
settle() { sleep 3; }

# wait_log "text" [seconds]: the event log gains a line containing text.
wait_log() {
    local text="$1" tries=$(( ${2:-20} * 10 ))
    for _ in $(seq "$tries"); do
        grep -qF -- "$text" "$(LOG)" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "the event log never said \"$text\": $(tail -n 15 "$(LOG)")"
}

keys() {
    local k
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.15
    done
}
type_text() { xdotool type --delay 60 "$1"; sleep 0.2; }

# click_control <form y of the control's centre>: a click at the centre of a menu control. The menu forms
# are centred; at 720 pixels for 1200 virtual units the window shows 0.6 pixels per unit.
click_control() {
    local x y
    x=$(python3 -c "print(round(1280 / 2))")
    y=$(python3 -c "print(round(((1200 - 640) / 2 + $1) * 0.6))")
    xdotool mousemove "$x" "$y"
    # A control takes the pointer only once its menu has finished fading in.
    sleep 6
    xdotool click 1
    sleep 0.3
    xdotool mousemove 5 5
}

# screenshot <file>: the whole screen.
screenshot() { import -window root "$1"; }
brightness() { convert "$1" -colorspace Gray -format '%[fx:int(255*mean)]' info:; }

quit_game() {
    python3 "$(dirname "$0")/close_window.py" "$WINDOW"
    expect_exit 0 10 "its window was closed"
}

# create_first_pilot <name>: on the new-pilot screen, type the name, confirm, and skip the newsletter.
create_pilot_and_skip_newsletter() {
    type_text "$1"
    keys Return
    wait_log "Pilot created: $1"
    settle
    keys Escape
    settle
}

# start_new_game: from the main menu with Start New Game focused, Start at the stored difficulty.
start_new_game() {
    keys Return
    settle
    keys Return
    wait_log "Starting a new game: "
}

# exit_from_main_menu: Exit Game on the main menu, Yes to the question, and the game ends with status 0.
exit_from_main_menu() {
    click_control 612   # Exit Game
    wait_log "Question: Are you sure you want"
    settle
    keys Return
    expect_exit 0 30 "Yes to exit"
}
