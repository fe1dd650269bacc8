#!/usr/bin/env bash
# The newsletter form posts to the server given on the command line; a 404 answer shows
# "Submission failed. Please try again." and keeps the form.
source "$(dirname "$0")/menus.bash"
start_xvfb 1280x720x24

cat > "$WORK/server.py" <<'PY'
import http.server, sys
class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        with open(sys.argv[2], "ab") as out:
            out.write(self.path.encode() + b" " + body + b"\n")
        self.send_error(404)
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
with open(sys.argv[1], "w") as out:
    out.write(str(server.server_address[1]))
server.serve_forever()
PY
python3 "$WORK/server.py" "$WORK/port" "$WORK/posts" &
SERVER_PID=$!
trap 'kill $SERVER_PID 2>/dev/null || true; cleanup' EXIT
for _ in $(seq 50); do [ -s "$WORK/port" ] && break; sleep 0.1; done
port=$(cat "$WORK/port")

start_game "/newsletterserver=127.0.0.1:$port"
wait_log "Newsletter server: 127.0.0.1:$port"
type_text "Ace"
keys Return
wait_log "Pilot created: Ace"
settle
# A blank address is refused before anything is sent.
keys Return
wait_log "Message: Email address cannot be blank."
settle
keys Return
settle
type_text "pilot.one@kelmora.example"
keys Return
wait_log "Message: Submission failed. Please try again."
grep -q "^/appmsg/msgsender.php dmqtaxoj7363=jviwxhiu3476&subject=User provided email address in launcher&email=pilot%2eone%40kelmora%2eexample&Product=Quorvane&Version=v1%2e00" "$WORK/posts" \
    || fail "the server did not get the form: $(cat "$WORK/posts" 2>/dev/null)"
settle
screenshot "$WORK/failed.png"
[ "$(brightness "$WORK/failed.png")" -gt 3 ] || fail "the screen is black"
# OK closes the message and the form is still there with the address: sending again posts it again.
keys Return
settle
keys Return
for _ in $(seq 50); do [ "$(wc -l < "$WORK/posts")" -ge 2 ] && break; sleep 0.1; done
[ "$(wc -l < "$WORK/posts")" -eq 2 ] || fail "the address was not kept for a second try"
quit_game
echo "menus newsletter: ok"
