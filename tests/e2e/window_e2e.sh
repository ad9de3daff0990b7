#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under a real X server: the window appears, the keys work, the clipboard holds
# the picture korvane-maze makes for the same sizes and commands, and Ctrl+Q ends it with 0.
# Usage: window_e2e.sh KORVANE KORVANE_MAZE OUTDIR   (starts its own Xvfb)
set -euo pipefail
source "$(dirname "$0")/x11_helpers.sh"
on_own_xvfb 1280x1024x24 "$@"

korvane=$(readlink -f "$1"); maze=$(readlink -f "$2"); out=$3
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME

start_window
echo "window $win: $(xdotool getwindowname "$win")"

"$maze" --picture "$out/expected1.png" 34 20 >/dev/null 2>&1
wait_until 10 clipboard_is "$out/expected1.png" || fail "Ctrl+C: first maze differs from korvane-maze"
echo "ok: Ctrl+C copies the first maze"

key F2
"$maze" --count 2 --picture "$out/expected2.png" 34 20 >/dev/null 2>&1
wait_until 10 clipboard_is "$out/expected2.png" || fail "F2: the new maze differs"
echo "ok: F2 makes the next maze"

key F3
import -window root "$out/slow.png"
"$maze" --count 3 --picture "$out/expected3.png" 34 20 >/dev/null 2>&1
wait_until 90 clipboard_is "$out/expected3.png" || fail "F3: the slow build never reached the third maze"
echo "ok: F3 builds the third maze tick by tick"

# The third maze is whole, so Answer works even before the next tick stops the timer.
key F4
"$maze" --count 3 --solve --picture "$out/expected3s.png" 34 20 >/dev/null 2>&1
wait_until 10 clipboard_is "$out/expected3s.png" || fail "F4: the route differs"
echo "ok: F4 marks the route"
import -window root "$out/window.png"

key ctrl+q
wait_until 15 ended $pid || fail "Ctrl+Q did not end the program"
status=0; wait $pid || status=$?
trap - EXIT
[[ $status -eq 0 ]] || fail "exit status $status"
echo "ok: Ctrl+Q ends the program with status 0"
