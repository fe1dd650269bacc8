#!/usr/bin/env bash
# Installs a built package with apt, checks that `quorvane` on the PATH starts the game with its installed
# data and that the desktop files are in place, then removes it and checks that none of its files or
# folders is left under /usr. It changes the machine, so it is not part of the test command: run it as
# root where the game is not installed otherwise:
#   tests/package/apt_install_remove.sh build-package/package/quorvane_<version>_amd64.deb
deb=$(realpath "$1")
source "$(dirname "$0")/../e2e/common.bash"
[ "$(id -u)" -eq 0 ] || fail "run as root"
dpkg-query -W -f='${Status}' quorvane 2>/dev/null | grep -q "install ok installed" &&
    fail "quorvane is installed already; this check would remove it"
work="$WORK"
export DEBIAN_FRONTEND=noninteractive
# A failed check does not leave the game installed.
installed=yes
trap '[ -n "$installed" ] && apt-get remove -y -q quorvane > /dev/null 2>&1; cleanup' EXIT
apt-get install -y -q "$deb" > "$work/install.log" 2>&1 || fail "apt install: $(cat "$work/install.log")"
dpkg -L quorvane > "$work/files"
# The PATH a desktop user's session gets on Debian.
help=$(PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games; unset DISPLAY; quorvane /help < /dev/null) ||
    fail "quorvane /help exited with $?"
[[ "$help" == *"Command Line Help:"* ]] || fail "no help: $help"
id=example.kelmora.quorvane
for path in /usr/games/quorvane /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/icons/hicolor/256x256/apps/$id.png /usr/share/man/man6/quorvane.6.gz \
    /usr/share/games/quorvane/Sprites; do
    [ -e "$path" ] || fail "$path is not installed"
done
desktop-file-validate /usr/share/applications/$id.desktop || fail "the installed desktop entry does not validate"
# The game from the PATH, under Xvfb: every resource loads from the installed data folder.
start_xvfb 1280x720x24
PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games quorvane /window /720 /nosound < /dev/null \
    > "$WORK/out" 2>&1 &
GAME_PID=$!
wait_loaded
log="$(LOG_DIR)/GameEventLog.log"
[ "$(grep -c "^ - OK$" "$log")" -eq 50 ] || fail "not every resource loaded: $(grep -B1 FAILED "$log" | head)"
grep -q "^Loading Sprite Set: /usr/games/../share/games/quorvane/Sprites/" "$log" ||
    fail "sprites not read from the installed data folder: $(grep "Sprite Set" "$log" | head -3)"
sleep 2
python3 "$(dirname "$0")/../e2e/close_window.py" "$(xdotool search --name "^Quorvane v1.00$" | head -n1)"
expect_exit 0 20 "its window was closed"
apt-get remove -y -q quorvane > "$work/remove.log" 2>&1 || fail "apt remove: $(cat "$work/remove.log")"
installed=""
left=""
while read -r path; do
    if [ -d "$path" ]; then
        # Folders shared with other packages (/usr/games, /usr/share/man/man6 ...) stay; an empty one that
        # no package owns was the game's and should have gone.
        if [ -z "$(ls -A "$path")" ] && ! dpkg -S "$path" > /dev/null 2>&1; then
            left+="$path "
        fi
    elif [ -e "$path" ]; then
        left+="$path "
    fi
done < "$work/files"
[ -z "$left" ] || fail "left behind: $left"
for folder in /usr/share/games/quorvane /usr/share/doc/quorvane; do
    [ ! -e "$folder" ] || fail "left behind: $folder"
done
echo "apt install and remove: ok"
