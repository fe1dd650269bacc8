#!/usr/bin/env bash
# The converters replace a sprite set or a font only with a complete new one: a failed conversion leaves the
# previous files as they were and no temporary file beside them, and a destination name cannot leave its
# resource folder.
source "$(dirname "$0")/common.bash"
unset DISPLAY

source_root="$(cd "$(dirname "$BIN")/.." && pwd)"
install="$WORK/install"
mkdir -p "$install/bin" "$install/Sprites" "$install/fonts"
cp "$BIN" "$install/bin/quorvane"
cp "$source_root/Sprites/PlayerShip.spr" "$source_root/Sprites/Rocks.spr" "$install/Sprites/"
cp "$source_root/fonts/menufont.png" "$source_root/fonts/menufont.gly" "$install/fonts/"
cp -r "$install/Sprites" "$install/fonts" "$WORK/"
game="$install/bin/quorvane"
ttf=/usr/share/fonts/truetype/play/Play-Regular.ttf

# A 32-bit TGA of the given size, every pixel visible; "broken" claims a colour map it does not have.
tga() {
    python3 -c 'import struct,sys
w,h=int(sys.argv[2]),int(sys.argv[3])
kind=1 if sys.argv[4]=="broken" else 2
sys.stdout.buffer.write(struct.pack("<BBBHHBHHHHBB",0,0,kind,0,0,0,0,0,w,h,32,8)+b"\x40\x80\xc0\xff"*(w*h))' \
        "$1" "$2" "$3" "${4:-good}" > "$1"
}
mkdir -p "$WORK/pics"
tga "$WORK/pics/a.tga" 8 8
tga "$WORK/pics/b.tga" 8 8 broken
tga "$WORK/pics/c.tga" 8 8

# convert <expected status> <what> <switches...>: runs one utility command, output in $WORK/out.
convert_with() {
    local expected="$1" what="$2" status=0
    shift 2
    timeout 60 "$game" /utility "$@" < /dev/null > "$WORK/out" 2>&1 || status=$?
    [ "$status" -eq "$expected" ] || fail "$what: exited with $status, not $expected: $(cat "$WORK/out")"
}
unchanged() {
    local folder="$1" file
    for file in "$WORK/$folder"/*; do
        cmp -s "$file" "$install/$folder/$(basename "$file")" || fail "$2: $(basename "$file") was changed"
    done
    [ "$(ls "$install/$folder" | wc -l)" -eq "$(ls "$WORK/$folder" | wc -l)" ] ||
        fail "$2: files were left in $folder: $(ls "$install/$folder")"
}

convert_with 1 "a pattern matching nothing" /spriteconvert '/nonexistent/*.tga' PlayerShip
grep -qF " - FAILED: no file matches /nonexistent/*.tga" "$WORK/out" || fail "the pattern is not named: $(cat "$WORK/out")"
unchanged Sprites "a pattern matching nothing"

convert_with 1 "a damaged second picture" /spriteconvert "$WORK/pics/*.tga" Rocks
grep -qF " - FAILED reading source file (TGA)!" "$WORK/out" || fail "no TGA failure: $(cat "$WORK/out")"
unchanged Sprites "a damaged second picture"

convert_with 1 "a name leaving the folder" /spriteconvert "$WORK/pics/a.tga" ../escape
grep -qF "must name a file inside the sprites folder: ../escape" "$WORK/out" || fail "no name refusal: $(cat "$WORK/out")"
[ ! -e "$install/escape.spr" ] || fail "a sprite set was written outside its folder"
convert_with 1 "a font name leaving the folder" /fontconvert "$ttf" ../../escape 20
[ ! -e "$WORK/escape.png" ] && [ ! -e "$WORK/escape.gly" ] || fail "a font was written outside its folder"

# A good conversion replaces the set whole, and leaves nothing else.
convert_with 0 "good pictures" /spriteconvert "$WORK/pics/[ac].tga" Rocks
[ "$(ls "$install/Sprites")" = $'PlayerShip.spr\nRocks.spr' ] || fail "files left behind: $(ls "$install/Sprites")"
cmp -s "$install/Sprites/Rocks.spr" "$WORK/Sprites/Rocks.spr" && fail "the good conversion did not replace the set"
cp "$WORK/Sprites/Rocks.spr" "$install/Sprites/Rocks.spr"

# A disk that fills during the font conversion: a failure, and the previous font is whole.
status=0
(ulimit -f 1; exec timeout 60 "$game" /utility /fontconvert "$ttf" menufont 24 < /dev/null > "$WORK/out" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "a font conversion on a full disk exited with $status: $(cat "$WORK/out")"
grep -qF " - FAILED: " "$WORK/out" || fail "no failure reported: $(cat "$WORK/out")"
grep -qF " - OK" "$WORK/out" && fail "a failed font conversion said OK"
unchanged fonts "a full disk"

# An output linked to a device that refuses every write is replaced by the new file, never written through.
ln -sf /dev/full "$install/fonts/menufont.png"
convert_with 0 "an image linked to /dev/full" /fontconvert "$ttf" menufont 24
[ -f "$install/fonts/menufont.png" ] && [ ! -L "$install/fonts/menufont.png" ] || fail "the link was written through"
python3 -c 'import sys; sys.exit(open(sys.argv[1], "rb").read(8) != b"\x89PNG\r\n\x1a\n")' \
    "$install/fonts/menufont.png" || fail "no picture was written"
echo "converters keep good files: ok"
