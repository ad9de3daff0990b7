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

# help_asked: starts the installed program, chooses Help (Alt+H) and waits a little.
help_asked() {
  "$prefix/bin/korvane" 2>"$work/stderr.log" &
  pid=$!
  local win
  win=$(timeout 30 xdotool search --sync --name '^迷路$' | head -1) || fail "no window titled 迷路"
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowactivate --sync "$win" 2>/dev/null || true
  sleep 1
  xdotool key --clearmodifiers alt+h
  sleep 3
}

stop() {
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  pid=""
}

help_asked
xdotool search --name '^迷路 ヘルプ$' >/dev/null || fail "Help did not show the help window"
stop
echo "ok: the moved install shows its help from ../share/korvane"

rm "$prefix/share/korvane/korvane.hlp"
help_asked
xdotool search --name '^迷路 ヘルプ$' >/dev/null && fail "a help window without a help file"
[[ $(xdotool search --name '^迷路$' | wc -l) -ge 2 ]] || fail "no error box for the missing file"
stop
echo "ok: without the file, Help says it is missing"
