#!/usr/bin/env bash
# Hostile and broken files, one at a time, in a private copy of the installation: the game never hangs on
# one, refuses it with the path and the reason, and starts without it. Prints, per case, the seconds until
# loading had finished and the peak memory, for comparing builds (nothing is timed as a pass or a fail).
source "$(dirname "$0")/common.bash"
start_xvfb 1280x720x24

source_root="$(cd "$(dirname "$BIN")/.." && pwd)"
install="$WORK/install"
mkdir -p "$install/bin"
cp "$BIN" "$install/bin/quorvane"
# The key the music is scrambled with (it repeats every five bytes).
scramble() {
    python3 -c 'import sys
k=[0x51^0x2d,0x6f^0x34,0x72^0x3b,0x76^0x42,0x61^0x49]
d=open(sys.argv[1],"rb").read()
open(sys.argv[2],"wb").write(bytes(b^k[i%5] for i,b in enumerate(d)))' "$1" "$2"
}

# Fresh resource folders of links to the real files (the regular-file check follows links).
fresh_install() {
    local folder file
    for folder in Sprites sounds fonts; do
        rm -rf "${install:?}/$folder"
        mkdir -p "$install/$folder"
        for file in "$source_root/$folder"/*; do
            ln -s "$file" "$install/$folder/$(basename "$file")"
        done
    done
    rm -rf "$XDG_DATA_HOME"
    mkdir -p "$XDG_DATA_HOME"
}

# A valid sprite set header declaring the given number of shapes.
sprite_header() {
    python3 -c 'import struct,sys
sys.stdout.buffer.write(b"SH2\x01\x00"+struct.pack("<iiii",0,int(sys.argv[1]),0,0)+bytes(45))' "$1"
}

damage() {
    local name="$1" s="$install/Sprites" a="$install/sounds" f="$install/fonts"
    case "$name" in
    intact) ;;
    fifo-spr) rm "$s/Dreadnought.spr"; mkfifo "$s/Dreadnought.spr" ;;
    fifo-png) rm "$f/menufont.png"; mkfifo "$f/menufont.png" ;;
    fifo-wav) rm "$a/Thump.wav"; mkfifo "$a/Thump.wav" ;;
    fifo-scr) rm "$a/Neptune.scr"; mkfifo "$a/Neptune.scr" ;;
    fifo-cfg) mkdir -p "$XDG_DATA_HOME/Kelmora/Elelsmsu_3993vwod/Profiles"
        mkfifo "$XDG_DATA_HOME/Kelmora/Elelsmsu_3993vwod/Profiles/Pilot.cfg" ;;
    huge-shapes)
        rm "$s/Dreadnought.spr"
        python3 -c 'import struct,sys
out=open(sys.argv[1],"wb")
out.write(b"SH2\x01\x00"+struct.pack("<iiii",0,8,0,0)+bytes(45))
for i in range(8):
    out.write(struct.pack("<iiii",8192,8192,0,0)+struct.pack("<i",-1)*8192)' "$s/Dreadnought.spr" ;;
    sparse-spr) rm "$s/Dreadnought.spr"; sprite_header 100000000 > "$s/Dreadnought.spr"
        truncate -s 2G "$s/Dreadnought.spr" ;;
    sparse-wav) rm "$a/Thump.wav"; head -c 44 "$source_root/sounds/Thump.wav" > "$a/Thump.wav"
        truncate -s 2G "$a/Thump.wav" ;;
    sparse-gly) rm "$f/menufont.gly"; head -c 26 "$source_root/fonts/menufont.gly" > "$f/menufont.gly"
        truncate -s 2G "$f/menufont.gly" ;;
    png-chunks) rm "$f/menufont.png"
        python3 -c 'import struct,sys
out=open(sys.argv[1],"wb")
out.write(open(sys.argv[2],"rb").read()[:33])
out.write(struct.pack(">I",1<<30)+b"tEXt")
out.seek(33+8+(1<<30)+4)
out.write(struct.pack(">I",1<<30)+b"tEXt")
out.seek(33+2*(8+(1<<30)+4))
out.write(b"\0")' "$f/menufont.png" "$source_root/fonts/menufont.png" ;;
    random-scr) rm "$a/Neptune.scr"; head -c 100000 /dev/urandom > "$a/Neptune.scr" ;;
    cut-scr) rm "$a/Neptune.scr"; head -c 200 "$source_root/sounds/Neptune.scr" > "$a/Neptune.scr" ;;
    plain-scr) rm "$a/Neptune.scr"; scramble "$source_root/sounds/Neptune.scr" "$a/Neptune.scr" ;;
    empty-scr) rm "$a/Neptune.scr"; : > "$a/Neptune.scr" ;;
    zero-scr) rm "$a/Mars.scr"; ln -s /dev/zero "$a/Mars.scr" ;;
    missing-spr) rm "$s/Dreadnought.spr" ;;
    loop-gly) rm "$f/menufont.gly"; ln -s menufont.gly "$f/menufont.gly" ;;
    size0-gly) rm "$f/menufont.gly"
        python3 -c 'import sys
d=bytearray(open(sys.argv[1],"rb").read())
d[18:22]=bytes(4)
open(sys.argv[2],"wb").write(d)' "$source_root/fonts/menufont.gly" "$f/menufont.gly" ;;
    dot-png) rm "$f/menufont.png"; convert -size 1x1 xc:white "PNG32:$f/menufont.png" ;;
    esac
}

# case name, then the text the event log must hold.
cases=(
    "intact|Thump.wav"
    "fifo-spr|Dreadnought.spr - not a regular file (a named pipe)"
    "fifo-png|Png file LoadFromFile failed. Reason: not a regular file (a named pipe)"
    "fifo-wav|cannot open or recognise the sound file: not a regular file (a named pipe)"
    "fifo-scr|Neptune.scr\". Open failed. Reason: not a regular file (a named pipe)"
    "fifo-cfg|Thump.wav"
    "huge-shapes|Sprite Set Too Large"
    "sparse-spr|Too many shapes (no of shapes 100000000, the limit is 4096)"
    "sparse-wav|the file holds 2147483648 bytes; the limit is"
    "sparse-gly|Glyph read fail. Reason: the file holds 2147483648 bytes"
    "png-chunks|Png file LoadFromFile failed. Reason: the file holds"
    "random-scr|Neptune.scr: not a music file the game plays"
    "cut-scr|Neptune.scr: "
    "plain-scr|Neptune.scr: not a music file the game plays"
    "empty-scr|Neptune.scr: the music file is empty"
    "zero-scr|Mars.scr\". Open failed. Reason: not a regular file (a character device)"
    "missing-spr|Dreadnought.spr - No such file or directory - FAILED!"
    "loop-gly|Glyph file Open failed. Reason: Too many levels of symbolic links"
    "size0-gly|Glyph file does not match its image. Reason: the character size is 0"
    "dot-png|pixels of the 1 x 1 image"
)
log="$(LOG_DIR)/GameEventLog.log"
for entry in "${cases[@]}"; do
    name="${entry%%|*}"
    expected="${entry#*|}"
    fresh_install
    damage "$name"
    start=$(date +%s.%N)
    "$install/bin/quorvane" /window /nosound < /dev/null > "$WORK/out" 2>&1 &
    GAME_PID=$!
    peak=0
    done_loading=""
    for _ in $(seq 1200); do
        if [ -f "$log" ] && grep -q "^Loading Sound: .*Thump.wav" "$log" &&
            sed -n '/Thump.wav/,$p' "$log" | grep -q "^ - \(OK\|FAILED!\)$"; then
            done_loading=yes
            break
        fi
        kill -0 "$GAME_PID" 2>/dev/null || fail "$name: the game ended while loading: $(cat "$WORK/out")"
        sleep 0.05
    done
    seconds=$(echo "$(date +%s.%N) - $start" | bc)
    peak=$(awk '/VmHWM/ {print int($2 / 1024)}' "/proc/$GAME_PID/status" 2>/dev/null || echo "?")
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
    [ -n "$done_loading" ] || fail "$name: loading did not finish: $(tail -n 5 "$log")"
    grep -qF "$expected" "$log" || fail "$name: the log lacks \"$expected\": $(grep -i -A1 "fail\|unable" "$log" | head)"
    # A named pipe is no pilot: it is neither listed nor opened.
    [ "$name" = fifo-cfg ] && grep -qF "Pilot.cfg" "$log" && fail "$name: the named pipe was taken for a pilot"
    if [[ "$name" == *scr ]]; then
        track=Neptune
        [ "$name" = zero-scr ] && track=Mars
        grep -A1 "^Loading Music: .*/$track\.scr$" "$log" | grep -q "^ - OK$" \
            && fail "$name: the damaged $track.scr was logged OK"
    fi
    printf '%-12s loaded in %5.1f s, peak %s MB\n' "$name" "$seconds" "$peak"
done
echo "damaged files: ok"
