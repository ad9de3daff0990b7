#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program as a native Wayland client of weston: started in a Wayland session that also
# has an X display, it picks Qt's wayland platform, gives its window the title 迷路 and the
# desktop file's name, and shows its first maze, in blocks of 2 on weston's headless backend at
# scale 2. Ctrl+C puts korvane-maze's picture of that maze on the Wayland clipboard (read back
# with wl-paste), and its menus, file dialog and help window open. The headless backend has no
# seat (no keyboard to press Ctrl+C with, no clipboard), so for those weston runs on its X11
# backend inside Xvfb and the keys go to weston's window.
# Usage: wayland_e2e.sh KORVANE KORVANE_MAZE PIXEL_BLOCKS OUTDIR
set -euo pipefail
for tool in weston wl-paste; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup)"; exit 77; }
done
if [[ -z "${KORVANE_E2E_INSIDE:-}" ]]; then
  export KORVANE_E2E_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

korvane=$(readlink -f "$1"); maze=$(readlink -f "$2"); blocks=$(readlink -f "$3"); out=$4
mkdir -p "$out"
XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/korvane-wayland.XXXXXX")
export XDG_RUNTIME_DIR
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
source "$(dirname "$0")/x11_helpers.sh"
fail() {  # with what weston said
  echo "FAIL: $*"
  import -window root "$out/failure.png" 2>/dev/null || true
  tail -n 20 "$out"/weston-*.log 2>/dev/null || true
  exit 1
}

# start_weston SOCKET ARG...: weston on that socket, until its socket is there.
start_weston() {
  local socket=$1
  weston --socket="$socket" --idle-time=0 "${@:2}" >"$out/weston-$socket.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 100); do [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && return 0; sleep 0.1; done
  fail "weston did not start: $(tail -3 "$out/weston-$socket.log")"
}

# start_korvane LOG: the program as a Wayland desktop starts it (no platform chosen, and an X
# display, XWayland's or here Xvfb's, beside the Wayland one, which Qt must prefer), until its
# window's first frame, with its maze made by the first resize; the client's protocol in LOG.
start_korvane() {
  local log=$1
  env -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME XDG_SESSION_TYPE=wayland \
    WAYLAND_DEBUG=client "$korvane" 2>"$log" &
  korvane_pid=$!
  pids+=("$korvane_pid")
  for _ in $(seq 1 100); do
    grep -q 'wl_surface@[0-9]*\.commit' "$log" 2>/dev/null && break
    sleep 0.1
  done
  kill -0 "$korvane_pid" 2>/dev/null || fail "korvane ended: $(grep -v '^\[' "$log" | tail -3)"
  grep -q 'xdg_toplevel@[0-9]*\.set_title("迷路")' "$log" || fail "not a Wayland window titled 迷路"
  grep -q 'xdg_toplevel@[0-9]*\.set_app_id("io.github.korvane.korvane")' "$log" ||
    fail "the window does not name its desktop file"
}

"$maze" --picture "$out/expected.png" 34 20 >/dev/null 2>&1

# Weston's headless backend, its output at scale 2: the first maze on screen (taken with
# weston-screenshooter, which --debug allows) with every tile pixel a 2 x 2 block.
start_weston korvane-headless --backend=headless-backend.so --use-pixman --debug --scale=2 \
  --width=1600 --height=1200
export WAYLAND_DISPLAY=korvane-headless
start_korvane "$out/headless-protocol.log"
echo "ok: headless: a native Wayland window titled 迷路, named for io.github.korvane.korvane"
drawn=""
for _ in $(seq 1 20); do
  rm -f "$out"/wayland-screenshot*.png
  (cd "$out" && weston-screenshooter >/dev/null 2>&1) || true
  shot=$(ls "$out"/wayland-screenshot*.png 2>/dev/null | head -1)
  if [[ -n "$shot" ]] && "$blocks" "$shot" "$out/expected.png" 2 >/dev/null; then drawn=1; break; fi
  sleep 0.5
done
[[ -n "$drawn" ]] || fail "headless: the screen never showed the first maze in blocks of 2"
echo "ok: headless at scale 2: the first maze with every tile pixel a 2 x 2 block"
kill "$korvane_pid"

# Weston on its X11 backend, for the keys and the clipboard. No panel: nothing to click by
# mistake (its launcher starts a terminal), no screen lock.
printf '[shell]\npanel-position=none\nlocking=false\n' >"$XDG_RUNTIME_DIR/weston.ini"
start_weston korvane-x11 --config="$XDG_RUNTIME_DIR/weston.ini" --backend=x11-backend.so \
  --use-pixman --width=800 --height=620
weston_window=$(timeout 20 xdotool search --sync --classname '^weston' | head -1) ||
  fail "no weston window"
export WAYLAND_DISPLAY=korvane-x11
start_korvane "$out/protocol.log"
echo "ok: a native Wayland window titled 迷路, named for io.github.korvane.korvane"

# The keys through weston's X window (focused, real key events) to the focused Wayland window.
# Weston places the window at random, but on an output this small the point clicked (weston's
# window lies at the screen's origin) is always on its board.
sleep 1
xdotool windowfocus "$weston_window" 2>/dev/null || true
xdotool mousemove 400 380 click 1
sleep 0.5
rm -f "$out/clip.png"
for _ in $(seq 1 10); do
  xdotool key --clearmodifiers ctrl+c
  sleep 0.5
  timeout 10 wl-paste --type image/png >"$out/clip.png" 2>/dev/null || true
  [[ -s "$out/clip.png" ]] && break
done
[[ -s "$out/clip.png" ]] || fail "nothing of type image/png on the Wayland clipboard"
same "$out/clip.png" "$out/expected.png" ||
  fail "the Wayland clipboard's picture differs from korvane-maze's"
echo "ok: Ctrl+C puts the first maze on the Wayland clipboard"

# wl-paste's own surface took the focus for a moment: give it back.
xdotool mousemove 400 380 click 1
sleep 0.5

# Menus, the file dialog and the help window: each a surface of its own on Wayland. Each try
# clicks the board first, so that the keys go to the main window.
count() { grep -c "$1" "$out/protocol.log" || true; }
opens() {  # opens PATTERN KEY...: the keys, pressed in turn, add a line matching PATTERN
  local before
  before=$(count "$1")
  for _ in 1 2 3; do
    xdotool mousemove 400 380 click 1
    sleep 0.5
    for k in "${@:2}"; do xdotool key --clearmodifiers "$k"; sleep 0.3; done
    for _ in $(seq 1 20); do (($(count "$1") > before)) && return 0; sleep 0.1; done
    xdotool key Escape
  done
  return 1
}
opens 'get_popup(' alt+f || fail "Alt+F opened no menu"
xdotool key Escape
echo "ok: Alt+F opens the File menu as a Wayland popup"
sleep 0.5
toplevel='xdg_toplevel@[0-9]*\.set_title('
opens "$toplevel" alt+d o || fail "Design > Other... opened no dialog"
sleep 0.5
xdotool key Escape
echo "ok: the file dialog opens as a window of its own and Escape cancels it"
sleep 0.5
opens "$toplevel" alt+h || fail "Help opened no window"
sleep 0.5
xdotool key Escape
echo "ok: Help opens the help window, Escape closes it"
sleep 0.5
xdotool mousemove 400 380 click 1
sleep 0.5
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 1 50); do kill -0 "$korvane_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$korvane_pid" 2>/dev/null && fail "Ctrl+Q did not end the program"
status=0; wait "$korvane_pid" || status=$?
[[ $status -eq 0 ]] || fail "exit status $status"
echo "ok: Ctrl+Q ends the program with status 0"
