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
  wait_until 10 test -S "$XDG_RUNTIME_DIR/$socket" ||
    fail "weston did not start: $(tail -3 "$out/weston-$socket.log")"
}

first_frame_or_ended() {  # first_frame_or_ended LOG
  grep -q 'wl_surface@[0-9]*\.commit' "$1" 2>/dev/null || ended "$korvane_pid"
}

# start_korvane LOG: the program as a Wayland desktop starts it (no platform chosen, and an X
# display, XWayland's or here Xvfb's, beside the Wayland one, which Qt must prefer), until its
# window's first frame, with its maze made by the first resize; the client's protocol in LOG, the
# main window's wl_surface in $main_surface.
start_korvane() {
  local log=$1
  : >"$log"  # nothing of a run before
  # In the sanitizer build no leak check here: libwayland-client, libxkbcommon and Qt's Wayland
  # plugin keep memory to the end of the process, and their frames cannot be told apart for a
  # suppression. Our own code's leaks are checked by every other suite, under X as well.
  env -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME XDG_SESSION_TYPE=wayland \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    WAYLAND_DEBUG=client "$korvane" 2>"$log" &
  korvane_pid=$!
  pids+=("$korvane_pid")
  wait_until 10 first_frame_or_ended "$log" || true
  ended "$korvane_pid" && fail "korvane ended: $(grep -v '^\[' "$log" | tail -3)"
  # The first window the program makes is its main window.
  main_surface=$(grep -m1 -o 'get_xdg_surface(new id xdg_surface@[0-9]*, wl_surface@[0-9]*' "$log" |
    sed 's/.*wl_surface@//') || true
  [[ -n $main_surface ]] || fail "no window in the protocol of the Wayland client"
  grep -q 'xdg_toplevel@[0-9]*\.set_title("迷路")' "$log" || fail "not a Wayland window titled 迷路"
  grep -q 'xdg_toplevel@[0-9]*\.set_app_id("io.github.korvane.korvane")' "$log" ||
    fail "the window does not name its desktop file"
}

# What the client's protocol log of the X11 backend's session tells.
count() { grep -c "$1" "$out/protocol.log" || true; }
more() { (($(count "$1") > $2)); }  # more PATTERN N: more than N lines match PATTERN
# The surface with the keyboard focus: the last enter's, none after a leave.
keyboard_surface() {
  awk '/wl_keyboard@[0-9]+\.enter\(/ { f = $0; sub(/.*, wl_surface@/, "", f); sub(/,.*/, "", f) }
       /wl_keyboard@[0-9]+\.leave\(/ { f = "" }
       END { print f }' "$out/protocol.log"
}
# A menu is open: its popup configured (weston dismisses a popup whose grab comes too late, before
# its first configure) and not yet ended.
menu_open() {
  grep -E '^\[ *[0-9.]+\] +xdg_popup@[0-9]+\.(configure|popup_done)\(|-> xdg_popup@[0-9]+\.destroy\(' \
    "$out/protocol.log" | tail -1 | grep -q 'xdg_popup@[0-9]*\.configure('
}
# Of the program's surfaces, only the main window is left: every popup and every other window ended.
only_main_window() {
  (($(count 'get_popup(') == $(count 'xdg_popup@[0-9]*\.destroy(') &&
    $(count 'get_toplevel(') == $(count 'xdg_toplevel@[0-9]*\.destroy(') + 1))
}
menu_opened() { more 'get_popup(' "$1" && menu_open; }  # menu_opened N: a menu after the first N
keyboard_on_main() { [[ $(keyboard_surface) == "$main_surface" ]]; }
keyboard_on_other() { local s; s=$(keyboard_surface); [[ -n $s && $s != "$main_surface" ]]; }

# focus_board: clicks the board until the keyboard is on the main window. Weston places the
# window at random, but on an output this small the point clicked (weston's window lies at the
# screen's origin) is always on its board. The pointer comes from outside weston's window: when
# that window appears under the pointer, weston may take no pointer event until it enters anew.
focus_board() {
  local _
  for _ in 1 2 3; do
    xdotool mousemove 1000 900 mousemove 400 380 click 1
    wait_until 5 keyboard_on_main && return 0
  done
  return 1
}

"$maze" --picture "$out/expected.png" 34 20 >/dev/null 2>&1

# Weston's headless backend, its output at scale 2: the first maze on screen (taken with
# weston-screenshooter, which --debug allows) with every tile pixel a 2 x 2 block.
start_weston korvane-headless --backend=headless-backend.so --use-pixman --debug --scale=2 \
  --width=1600 --height=1200
export WAYLAND_DISPLAY=korvane-headless
start_korvane "$out/headless-protocol.log"
echo "ok: headless: a native Wayland window titled 迷路, named for io.github.korvane.korvane"
first_maze_shown() {
  local shot
  rm -f "$out"/wayland-screenshot*.png
  (cd "$out" && weston-screenshooter >/dev/null 2>&1) || true
  shot=$(ls "$out"/wayland-screenshot*.png 2>/dev/null | head -1)
  [[ -n "$shot" ]] && "$blocks" "$shot" "$out/expected.png" 2 >/dev/null
}
wait_until 15 first_maze_shown ||
  fail "headless: the screen never showed the first maze in blocks of 2"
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

# The keys through weston's X window (focused, real key events) to the focused Wayland window,
# once weston has shown the program's window and given it the keyboard.
wait_until 10 keyboard_on_main || fail "weston never gave the window the keyboard"
focus_window "$weston_window" || fail "weston's window never got the keyboard focus"

# copied: Ctrl+C on the board sets the Wayland clipboard, and wl-paste reads back korvane-maze's
# picture. wl-paste's own surface takes the focus for a moment, so each try gives it back first.
copied() {
  local selections
  focus_board || return 1
  rm -f "$out/clip.png"
  selections=$(count 'set_selection(')
  key ctrl+c
  wait_until 10 more 'set_selection(' "$selections" || return 1
  timeout 10 wl-paste --type image/png >"$out/clip.png" 2>/dev/null || true
  same "$out/clip.png" "$out/expected.png"
}
rm -f "$out/clip.png"
if ! wait_until 30 copied; then
  [[ -s "$out/clip.png" ]] || fail "nothing of type image/png on the Wayland clipboard"
  fail "the Wayland clipboard's picture differs from korvane-maze's"
fi
echo "ok: Ctrl+C puts the first maze on the Wayland clipboard"

# Menus, the file dialog and the help window: each a surface of its own on Wayland.
# opens PATTERN KEY...: the keys, pressed in turn, add a line matching PATTERN; each key but the
# last opens a menu, which the next key goes to. Each try clicks the board first, so that the keys
# go to the main window.
opens() {
  local before popups k ready
  before=$(count "$1")
  for _ in 1 2 3; do
    ready=1
    focus_board || ready=""
    for k in "${@:2:$#-2}"; do
      [[ -n $ready ]] || break
      popups=$(count 'get_popup(')
      key "$k"
      wait_until 10 menu_opened "$popups" || ready=""
    done
    if [[ -n $ready ]]; then
      key "${@: -1}"
      wait_until 30 more "$1" "$before" && return 0
    fi
    key Escape
  done
  return 1
}
# closes: Escape leaves the main window alone.
closes() { key Escape; wait_until 15 only_main_window; }
opens 'get_popup(' alt+f || fail "Alt+F opened no menu"
closes || fail "Escape did not close the File menu"
echo "ok: Alt+F opens the File menu as a Wayland popup"
# The keys are the board's again after the menu: Esc leaves the menu bar, then D and S walk (one
# of them leaves the start) and Esc starts again. The walker is read off weston's X window.
walker_shown() {
  import -window "$weston_window" "$out/weston.png" 2>/dev/null &&
    [[ $(convert "$out/weston.png" -fill black +opaque "#1E64FF" -trim -format '%w' info: 2>/dev/null) != 1 ]]
}
walker_gone() { ! walker_shown; }
key Escape
key d s
wait_until 10 walker_shown || fail "after the File menu the letters do not walk"
key Escape
wait_until 10 walker_gone || fail "after the File menu Esc does not start again"
echo "ok: after the File menu the letters walk and Esc starts again"
toplevel='xdg_toplevel@[0-9]*\.set_title('
opens "$toplevel" alt+d o || fail "Design > Other... opened no dialog"
wait_until 20 keyboard_on_other || fail "the file dialog never got the keyboard focus"
closes || fail "Escape did not cancel the file dialog"
echo "ok: the file dialog opens as a window of its own and Escape cancels it"
opens "$toplevel" alt+h || fail "Help opened no window"
wait_until 20 keyboard_on_other || fail "the help window never got the keyboard focus"
closes || fail "Escape did not close the help window"
echo "ok: Help opens the help window, Escape closes it"
focus_board || fail "the main window never got the keyboard focus back"
key ctrl+q
wait_until 15 ended "$korvane_pid" || fail "Ctrl+Q did not end the program"
status=0; wait "$korvane_pid" || status=$?
[[ $status -eq 0 ]] || fail "exit status $status"
echo "ok: Ctrl+Q ends the program with status 0"
