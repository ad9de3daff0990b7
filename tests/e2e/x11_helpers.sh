# SPDX-License-Identifier: MIT
# Shared by the end-to-end scripts on X, sourced first; the functions use $out (the output folder)
# and $korvane (the program). Waits are for conditions (tests/wait_until.sh), never for a fixed
# time.
source "$(dirname "${BASH_SOURCE[0]}")/../wait_until.sh"

# Reports a failure with a screenshot of the whole screen, and ends the script.
fail() { echo "FAIL: $*"; import -window root "$out/failure.png" 2>/dev/null || true; exit 1; }

# Presses keys through XTest.
key() { xdotool key --clearmodifiers "$@"; }

# same A.png B.png: both there, with identical pixels.
same() {
  [[ -s "$1" && -s "$2" ]] && [[ "$(compare -metric AE "$1" "$2" null: 2>&1)" == "0" ]]
}

# clipboard_is EXPECTED.png [FILE]: Ctrl+C puts a picture with EXPECTED's pixels on the
# clipboard (read back into FILE, $out/clip.png by default).
clipboard_is() {
  local file=${2:-$out/clip.png}
  rm -f "$file"
  key ctrl+c
  timeout 10 xclip -selection clipboard -t image/png -o >"$file" 2>/dev/null || true
  same "$file" "$1"
}

# focus_window WIN: gives the window the keyboard focus and waits until it has it.
focus_window() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowactivate --sync "$1" 2>/dev/null || true
  wait_until 10 has_focus "$1"
}
has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }

# ended PID: the process is gone.
ended() { ! kill -0 "$1" 2>/dev/null; }

# on_own_xvfb SCREEN ARG...: runs the calling script again, once, under an Xvfb of its own whose
# screen is SCREEN (WxHxDEPTH).
on_own_xvfb() {
  [[ -z "${KORVANE_E2E_INSIDE:-}" ]] || return 0
  local screen=$1
  shift
  export KORVANE_E2E_INSIDE=1
  exec xvfb-run -a -s "-screen 0 $screen" "$0" "$@"
}

# start_window: starts the program, waits for its window and gives it the keyboard; $pid and $win
# name them, and the program ends with the script.
start_window() {
  "$korvane" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  win=$(timeout 30 xdotool search --sync --name '^迷路$' | head -1) || fail "no window titled 迷路"
  focus_window "$win" || fail "the window never got the keyboard focus"
}
