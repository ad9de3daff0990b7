#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# 迷路プリント under a real X server, driven by the keyboard only: the count and the mazes a page
# changed through their access keys, Ctrl+S and the file dialog save a PDF that is, but for its
# time, the book korvane-maze makes for the same settings; Ctrl+Q ends the program with 0.
# Usage: print_e2e.sh KORVANE_PRINT KORVANE_MAZE OUTDIR   (starts its own Xvfb)
set -euo pipefail
source "$(dirname "$0")/x11_helpers.sh"
on_own_xvfb 1280x1024x24 "$@"

korvane=$(readlink -f "$1"); maze=$(readlink -f "$2"); out=$(readlink -m "$3")
rm -rf "$out"; mkdir -p "$out"
export QT_QPA_PLATFORM=xcb LANGUAGE=ja
unset QT_QPA_PLATFORMTHEME
# Settings of its own: the defaults, and nothing kept for the next run of the user's.
export XDG_CONFIG_HOME=$out/config

"$korvane" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
win=$(timeout 30 xdotool search --sync --class '^korvane-print$' | head -1) || fail "no window"
focus_window "$win" || fail "the window never got the keyboard focus"
echo "window $win: $(xdotool getwindowname "$win")"

# 迷路の数 (Alt+N): nine; 1ページの迷路 (Alt+P): the last choice, nine.
key alt+n ctrl+a
xdotool type --delay 50 9
key alt+p End

# The PDF's name typed into the file dialog.
key ctrl+s
dialog=$(timeout 30 xdotool search --sync --name 'PDFに保存' | head -1) || fail "no file dialog"
focus_window "$dialog" || fail "the file dialog never got the keyboard focus"
key ctrl+a
xdotool type --delay 20 "$out/nine.pdf"
key Return
wait_until 60 test -s "$out/nine.pdf" || fail "no PDF saved"
echo "ok: Ctrl+S saved $out/nine.pdf"

"$maze" --count 9 --per-page 9 --name-line --book "$out/expected.pdf" 10 10
# The time of making is all that may differ.
timeless() { perl -pe 's{/CreationDate \(D:\d{14}Z\)}{/CreationDate ()}g' "$1"; }
cmp <(timeless "$out/nine.pdf") <(timeless "$out/expected.pdf") ||
  fail "the saved PDF is not the book korvane-maze makes"
echo "ok: the saved PDF is korvane-maze's book"

focus_window "$win" || fail "the window never got the keyboard focus back"
key ctrl+q
wait_until 15 ended $pid || fail "Ctrl+Q did not end the program"
status=0; wait $pid || status=$?
trap - EXIT
[[ $status -eq 0 ]] || fail "exit status $status"
echo "ok: Ctrl+Q ends the program with status 0"
