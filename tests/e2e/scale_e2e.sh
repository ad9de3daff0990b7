#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a scaled X screen: the board shows every tile pixel of the first maze as a
# uniform block of whole device pixels, the counts follow the board's size in those blocks, Copy
# still gives korvane-maze's picture, and a resize that keeps the counts keeps the maze.
# Usage: scale_e2e.sh KORVANE KORVANE_MAZE PIXEL_BLOCKS QT_SCALE_FACTOR OUTDIR
set -euo pipefail
source "$(dirname "$0")/x11_helpers.sh"
on_own_xvfb 2560x1600x24 "$@"

korvane=$(readlink -f "$1"); maze=$(readlink -f "$2"); blocks=$(readlink -f "$3")
factor=$4; out=$5
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$factor
unset QT_QPA_PLATFORMTHEME QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING

# The rule the README gives: a block of the scale rounded to a whole number of device pixels;
# the board (688 x 406 at the design size) measured in blocks, divided by the tile edge 20.
read -r block columns rows < <(awk -v s="$factor" 'BEGIN {
  b = int(s + 0.5); if (b < 1) b = 1
  printf "%d %d %d\n", b, int(int(688 * s + 1e-6) / b / 20), int(int(406 * s + 1e-6) / b / 20) }')
echo "scale $factor: blocks of $block device pixels, a maze of $columns x $rows"

start_window

"$maze" --picture "$out/expected.png" "$columns" "$rows" >/dev/null 2>&1
wait_until 10 clipboard_is "$out/expected.png" ||
  fail "Ctrl+C: not korvane-maze's $columns x $rows picture"
echo "ok: Ctrl+C copies the $columns x $rows maze at its own size"

# board_in_blocks SHOT.png: a screenshot of the window shows the maze in blocks of $block.
board_in_blocks() {
  import -window "$win" "$1" && "$blocks" "$1" "$out/expected.png" "$block" >"$1.log" 2>&1
}
wait_until 10 board_in_blocks "$out/window.png" ||
  fail "the board is not in blocks of $block: $(cat "$out/window.png.log")"
echo "ok: every tile pixel is a block of $block x $block device pixels"

# A few device pixels more each way: less than a tile, so the same counts and the same maze.
read -r width height < <(xdotool getwindowgeometry "$win" | awk '/Geometry/ {split($2, s, "x"); print s[1], s[2]}')
xdotool windowsize --sync "$win" $((width + 6)) $((height + 6)) 2>/dev/null || true
resized() {
  xdotool getwindowgeometry "$win" | grep -q "Geometry: $((width + 6))x$((height + 6))"
}
wait_until 10 resized || fail "the window did not take its new size"
wait_until 10 clipboard_is "$out/expected.png" "$out/clip2.png" ||
  fail "a resize that keeps the counts changed the maze"
wait_until 10 board_in_blocks "$out/window2.png" ||
  fail "after the resize: not in blocks: $(cat "$out/window2.png.log")"
echo "ok: a small resize keeps the maze, still in blocks of $block"

key ctrl+q
wait_until 15 ended $pid || fail "Ctrl+Q did not end the program"
trap - EXIT
