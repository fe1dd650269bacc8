#!/usr/bin/env bash
# Checks a built Debian package: its contents and their layout, the desktop entry and metainfo validators,
# lintian, the manual page, and the game itself run from the package's files unpacked into a scratch folder
# (help, then a real start under Xvfb that reads the unpacked data and writes only into the user folder).
# Usage: unpacked_package.sh <quorvane_<version>_amd64.deb>
deb=$(realpath "$1")
source "$(dirname "$0")/../e2e/common.bash"
id=example.kelmora.quorvane

# Contents: everything under /usr, in its place.
[[ "$(basename "$deb")" =~ ^quorvane_[0-9][0-9.]*_amd64\.deb$ ]] || fail "package file name $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Package Section Architecture | tr '\n' ' ')" = "Package: quorvane Section: games Architecture: amd64 " ] ||
    fail "control fields: $(dpkg-deb -f "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
# Found by dpkg-shlibdeps from the linked libraries, not written by hand.
for library in libsfml-graphics2.5 libc6 libgl1 libglu1-mesa libfreetype6 zlib1g; do
    [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' > "$WORK/contents"
outside=$(grep -v '^/usr/\|^/$\|^/usr$' "$WORK/contents" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
expected=(
    /usr/games/quorvane
    /usr/share/applications/$id.desktop
    /usr/share/metainfo/$id.metainfo.xml
    /usr/share/man/man6/quorvane.6.gz
    /usr/share/doc/quorvane/copyright
    /usr/share/doc/quorvane/changelog.gz
    /usr/share/games/quorvane/Sprites/PlayerShip.spr
    /usr/share/games/quorvane/sounds/Thump.wav
    /usr/share/games/quorvane/fonts/
)
for size in 16 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for path in "${expected[@]}"; do
    grep -q "^$path" "$WORK/contents" || fail "the package lacks $path"
done

root="$WORK/root"
dpkg-deb -x "$deb" "$root"
BIN="$root/usr/games/quorvane"
for size in 16 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ "$(identify -format '%m %w %h' "$icon")" = "PNG $size $size" ] || fail "icon $icon: $(identify "$icon")"
done

# Validators: no error and no warning (AppStream's infos, such as its not knowing the id's domain, pass).
desktop-file-validate "$root/usr/share/applications/$id.desktop" > "$WORK/desktop" 2>&1 ||
    fail "desktop-file-validate: $(cat "$WORK/desktop")"
[ ! -s "$WORK/desktop" ] || fail "desktop-file-validate: $(cat "$WORK/desktop")"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" > "$WORK/appstream" 2>&1 ||
    fail "appstreamcli: $(cat "$WORK/appstream")"
! grep -q '^[EW]:' "$WORK/appstream" || fail "appstreamcli: $(cat "$WORK/appstream")"
# Lintian: no error; the warnings it may report are the ones the README lists.
lintian --fail-on error --allow-root "$deb" > "$WORK/lintian" 2>&1 || fail "lintian: $(cat "$WORK/lintian")"
kept="$(dirname "$0")/lintian-kept-warnings"
while read -r _ _ tag _; do
    grep -qx "$tag" "$kept" || fail "lintian warning not listed in $kept: $(grep "$tag" "$WORK/lintian")"
done < <(grep '^W:' "$WORK/lintian" || true)

# The manual page renders without a formatter warning and names every switch the help lists.
MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/quorvane.6.gz" > "$WORK/man" 2> "$WORK/man.err" ||
    fail "man -l failed: $(cat "$WORK/man.err")"
[ ! -s "$WORK/man.err" ] || fail "man -l warned: $(cat "$WORK/man.err")"
grep -q "vertically scrolling space shoot-'em-up" "$WORK/man" || fail "man page has no name line: $(head "$WORK/man")"
help=$(unset DISPLAY; timeout 20 "$BIN" /help < /dev/null) || fail "quorvane /help from the package exited with $?"
[[ "$help" == *$'\nCommand Line Help:\n'* ]] || fail "no help from the package's binary: $help"
switches=$(grep -o '^    /[a-z0-9]*' <<< "$help" | tr -d ' ' | sort -u)
[ "$(wc -l <<< "$switches")" -ge 7 ] || fail "too few switches found in the help: $switches"
for switch in $switches; do
    grep -q -- "$switch" "$WORK/man" || fail "the man page does not mention $switch"
done
for file in GameEventLog.log "Profiles/\*.cfg" Screenshots; do
    grep -q "$file" "$WORK/man" || fail "the man page does not name $file"
done

# The game from the unpacked tree: loads every resource from its data folder, shows its first screen, and
# leaves the tree as it was.
find "$root" -printf '%p %s %T@\n' | sort > "$WORK/tree.before"
start_xvfb 1280x720x24
"$BIN" /window /720 /nosound < /dev/null > "$WORK/out" 2>&1 &
GAME_PID=$!
log="$(LOG_DIR)/GameEventLog.log"
wait_loaded
sleep 6
loaded=$(grep -c "^ - OK$" "$log" || true)
[ "$loaded" -eq 50 ] || fail "$loaded resources reported OK, not 50: $(grep -B1 -i "fail" "$log" | head -20)"
grep -q "^Loading Sprite Set: $root/usr/games/../share/games/quorvane/Sprites/PlayerShip.spr$" "$log" ||
    fail "sprites not read from the unpacked data folder: $(grep "Sprite Set" "$log" | head -3)"
shot=$(f12_screenshot)
[[ "$shot" == "$XDG_DATA_HOME/"* ]] || fail "screenshot written outside the user folder: $shot"
[ "$(identify -format '%w %h' "$shot")" = "1280 720" ] || fail "screenshot is $(identify "$shot")"
# A dark sky with the bright logo near the top: the artwork came from the unpacked data.
mean=$(convert "$shot" -colorspace Gray -format '%[fx:int(255*mean)]' info:)
[ "$mean" -gt 3 ] && [ "$mean" -lt 120 ] || fail "screenshot brightness $mean is not a dark sky with artwork"
logo=$(convert "$shot" -crop 400x60+440+45 -colorspace Gray -format '%[fx:int(255*maxima)]' info:)
[ "$logo" -gt 150 ] || fail "no bright logo at the top: $logo"
window=$(xdotool search --name "^Quorvane v1.00$" | head -n1)
python3 "$(dirname "$0")/../e2e/close_window.py" "$window"
expect_exit 0 20 "its window was closed"
find "$root" -printf '%p %s %T@\n' | sort > "$WORK/tree.after"
diff "$WORK/tree.before" "$WORK/tree.after" > "$WORK/tree.diff" || fail "the game changed its installed tree: $(cat "$WORK/tree.diff")"
if [ -n "${PACKAGE_SCREENSHOT:-}" ]; then
    cp "$shot" "$PACKAGE_SCREENSHOT"
fi
echo "unpacked package: ok"
