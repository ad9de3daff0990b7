#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program as a native Wayland client of weston: started with only a Wayland display
# in a Wayland session, it picks Qt's wayland platform, gives its window the title 迷路 and the
# desktop file's name, makes its maze, and Ctrl+C puts korvane-maze's picture of that maze on
# the Wayland clipboard (read back with wl-paste); its menus, file dialog and help window open.
# Weston's headless backend has no seat (no keyboard to press Ctrl+C, no clipboard), so weston
# runs with its X11 backend inside Xvfb and the keys go to weston's window.
# Usage: wayland_e2e.sh KORVANE KORVANE_MAZE OUTDIR
set -euo pipefail
for tool in weston wl-paste; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup)"; exit 77; }
done
if [[ -z "${KORVANE_E2E_INSIDE:-}" ]]; then
  export KORVANE_E2E_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

korvane=$(readlink -f "$1"); maze=$(readlink -f "$2"); out=$3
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
  tail -20 "$out/weston.log" 2>/dev/null || true
  exit 1
}

socket=korvane-e2e
# No panel: nothing to click by mistake (its launcher starts a terminal), no screen lock.
printf '[shell]\npanel-position=none\nlocking=false\n' >"$XDG_RUNTIME_DIR/weston.ini"
weston --config="$XDG_RUNTIME_DIR/weston.ini" --backend=x11-backend.so --use-pixman \
  --socket=$socket --idle-time=0 --width=800 --height=620 >"$out/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break; sleep 0.1; done
[[ -S "$XDG_RUNTIME_DIR/$socket" ]] || fail "weston did not start"
weston_window=$(timeout 20 xdotool search --sync --classname '^weston' | head -1) ||
  fail "no weston window"
export WAYLAND_DISPLAY=$socket

# As a Wayland desktop starts it: no X display, no platform chosen.
env -u DISPLAY -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME XDG_SESSION_TYPE=wayland \
  WAYLAND_DEBUG=client "$korvane" 2>"$out/protocol.log" &
korvane_pid=$!
pids+=("$korvane_pid")
# The window's first frame: its maze is made and drawn by the first resize.
for _ in $(seq 1 100); do
  grep -q 'wl_surface@[0-9]*\.commit' "$out/protocol.log" 2>/dev/null && break
  sleep 0.1
done
kill -0 "$korvane_pid" 2>/dev/null || fail "korvane ended: $(grep -v '^\[' "$out/protocol.log" | tail -3)"
grep -q 'xdg_toplevel@[0-9]*\.set_title("迷路")' "$out/protocol.log" ||
  fail "not a Wayland window titled 迷路"
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("io.github.korvane.korvane")' "$out/protocol.log" ||
  fail "the window does not name its desktop file"
echo "ok: a native Wayland window titled 迷路, named for io.github.korvane.korvane"

# The keys through weston's X window (focused, real key events) to the focused Wayland window.
# Weston places the window at random, but on an output this small the point clicked (weston's
# window lies at the screen's origin) is always on its board.
sleep 1
xdotool windowfocus "$weston_window" 2>/dev/null || true
xdotool mousemove 400 380 click 1
sleep 0.5
"$maze" --picture "$out/expected.png" 34 20 >/dev/null 2>&1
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
