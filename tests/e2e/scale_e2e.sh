#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a scaled X screen: the board shows every tile pixel of the first maze as a
# uniform block of whole device pixels, the counts follow the board's size in those blocks, Copy
# still gives korvane-maze's picture, and a resize that keeps the counts keeps the maze.
# Usage: scale_e2e.sh KORVANE KORVANE_MAZE PIXEL_BLOCKS QT_SCALE_FACTOR OUTDIR
set -euo pipefail
if [[ -z "${KORVANE_E2E_INSIDE:-}" ]]; then
  export KORVANE_E2E_INSIDE=1
  exec xvfb-run -a -s "-screen 0 2560x1600x24" "$0" "$@"
fi

korvane=$(readlink -f "$1"); maze=$(readlink -f "$2"); blocks=$(readlink -f "$3")
factor=$4; out=$5
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$factor
unset QT_QPA_PLATFORMTHEME QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING

source "$(dirname "$0")/x11_helpers.sh"

# The rule the README gives: a block of the scale rounded to a whole number of device pixels;
# the board (688 x 406 at the design size) measured in blocks, divided by the tile edge 20.
read -r block columns rows < <(awk -v s="$factor" 'BEGIN {
  b = int(s + 0.5); if (b < 1) b = 1
  printf "%d %d %d\n", b, int(int(688 * s + 1e-6) / b / 20), int(int(406 * s + 1e-6) / b / 20) }')
echo "scale $factor: blocks of $block device pixels, a maze of $columns x $rows"

"$korvane" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
win=$(timeout 30 xdotool search --sync --name '^迷路$' | head -1) || fail "no window titled 迷路"
xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowactivate --sync "$win" 2>/dev/null || true
sleep 1

"$maze" --picture "$out/expected.png" "$columns" "$rows" >/dev/null 2>&1
copy "$out/clip.png"
same "$out/clip.png" "$out/expected.png" || fail "Ctrl+C: not korvane-maze's $columns x $rows picture"
echo "ok: Ctrl+C copies the $columns x $rows maze at its own size"

import -window "$win" "$out/window.png"
"$blocks" "$out/window.png" "$out/expected.png" "$block" || fail "the board is not in blocks of $block"
echo "ok: every tile pixel is a block of $block x $block device pixels"

# A few device pixels more each way: less than a tile, so the same counts and the same maze.
read -r width height < <(xdotool getwindowgeometry "$win" | awk '/Geometry/ {split($2, s, "x"); print s[1], s[2]}')
xdotool windowsize --sync "$win" $((width + 6)) $((height + 6)) 2>/dev/null || true
sleep 1
copy "$out/clip2.png"
same "$out/clip2.png" "$out/expected.png" || fail "a resize that keeps the counts changed the maze"
import -window "$win" "$out/window2.png"
"$blocks" "$out/window2.png" "$out/expected.png" "$block" || fail "after the resize: not in blocks"
echo "ok: a small resize keeps the maze, still in blocks of $block"

key ctrl+q
for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "Ctrl+Q did not end the program"
trap - EXIT
