#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# An install moved away from where it was configured still finds its help: cmake --install into
# a scratch prefix, the tree moved once more, and the installed korvane asked for Help under a
# real X server shows the help window; with the help file taken away it shows the error instead.
# Usage: relocate_test.sh CMAKE BUILD_DIR CONFIGURED_PREFIX WORK_DIR   (starts its own Xvfb)
set -euo pipefail
if [[ -z "${KORVANE_RELOCATE_INSIDE:-}" ]]; then
  export KORVANE_RELOCATE_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

source "$(dirname "$0")/../wait_until.sh"
cmake=$1 build=$2 configured=$3 work=$4
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work"
mkdir -p "$work"
"$cmake" --install "$build" --prefix "$work/first" >"$work/install.log"
mv "$work/first" "$work/moved"
prefix=$work/moved
[[ $(readlink -f "$prefix") != $(readlink -f "$configured") ]] || fail "the prefix is the configured one"
[[ -f $prefix/share/korvane/korvane.hlp ]] || fail "the help file was not installed"
[[ ! -e $prefix/bin/korvane.hlp ]] || fail "a help file beside the executable would prove nothing"

export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME
pid=""
trap '[[ -n $pid ]] && kill $pid 2>/dev/null; true' EXIT

# help_asked: starts the installed program and chooses Help (Alt+H) once its window has the
# keyboard focus.
help_asked() {
  "$prefix/bin/korvane" 2>"$work/stderr.log" &
  pid=$!
  win=$(timeout 30 xdotool search --sync --name '^迷路$' | head -1) || fail "no window titled 迷路"
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowactivate --sync "$win" 2>/dev/null || true
  wait_until 10 focused || fail "the window never got the keyboard focus"
  xdotool key --clearmodifiers alt+h
}

focused() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$win" ]]; }
help_window() { xdotool search --name '^迷路 ヘルプ$' >/dev/null; }
# The main window and a box over it, both titled 迷路.
error_box() { (($(xdotool search --name '^迷路$' | wc -l) >= 2)); }

no_window() { ! xdotool search --name '^迷路' >/dev/null; }

# stop: ends the program and waits until the X server has taken its windows away, so that the
# next start never finds an old window (or counts one as its error box).
stop() {
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  pid=""
  wait_until 10 no_window || fail "the windows stayed after the program ended"
}

help_asked
wait_until 15 help_window || fail "Help did not show the help window"
stop
echo "ok: the moved install shows its help from ../share/korvane"

rm "$prefix/share/korvane/korvane.hlp"
help_asked
# The program shows either the help window or the error box, so once the box is there no help
# window can follow.
wait_until 15 error_box || fail "no error box for the missing file"
help_window && fail "a help window without a help file"
stop
echo "ok: without the file, Help says it is missing"
