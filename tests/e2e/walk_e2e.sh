#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Walking the maze in the real program under a real X server: an arrow key shows the walker and
# the status bar, Shift+arrow runs, Copy and Answer stay as they were (the trail is on the
# screen only), New ends the walk, a drag walks the walker back, W A S D walk like the arrows,
# Esc starts the same maze again, a click walks to a cell ahead, and after any use of the menu bar
# the keys walk again.
# Usage: walk_e2e.sh KORVANE KORVANE_MAZE OUTDIR   (starts its own Xvfb)
set -euo pipefail
source "$(dirname "$0")/x11_helpers.sh"
on_own_xvfb 1280x1024x24 "$@"

korvane=$(readlink -f "$1"); maze=$(readlink -f "$2"); out=$3
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME

walker="#1E64FF"  # the walker's disc
trail="#E0007C"   # the trail's line

start_window

shot() { import -window "$win" "$out/window.png" 2>/dev/null; }
# Where a colour is in the window, as WxH+X+Y of its bounding box; empty when it is nowhere.
where() {
  shot
  convert "$out/window.png" -fill black +opaque "$1" -trim -format '%wx%h%X%Y' info: 2>/dev/null |
    grep -v '^1x1-1-1$' || true
}
# The colours of the status bar's left part (its size grip is at the right).
bar_colours() {
  shot
  local h; h=$(identify -format '%h' "$out/window.png")
  convert "$out/window.png" -crop "400x14+0+$((h - 17))" +repage -format '%k' info:
}
has() { [[ -n "$(where "$1")" ]]; }
hasnt() { [[ -z "$(where "$1")" ]]; }
at() { [[ "$(where "$walker")" == "$1" ]]; }
bar_empty() { [[ "$(bar_colours)" == 1 ]]; }
bar_written() { [[ "$(bar_colours)" -gt 1 ]]; }

copies() { clipboard_is "$1"; }
left() { ! at "$1" && has "$walker"; }
walker_at() {  # walker_at X Y: the walker (a disc, or a frame on the start) is centred there
  local geometry w h x y; geometry=$(where "$walker")
  [[ -n $geometry ]] || return 1
  IFS='x+' read -r w h x y <<< "$geometry"
  ((x + w / 2 == $1 && y + h / 2 == $2))
}
wait_until 10 bar_empty || fail "the status bar is not empty at start"
"$maze" --picture "$out/expected1.png" 34 20 > "$out/codes1.txt" 2>/dev/null
wait_until 10 copies "$out/expected1.png" || fail "the first maze differs"
if has "$walker" || has "$trail"; then fail "a walker before the first step"; fi

# The first step: right when the start opens to the right (codes 18 and 20), else down.
start=$(head -1 "$out/codes1.txt" | cut -d' ' -f1)
if [[ $start == 19 ]]; then way=Down; back=Up; else way=Right; back=Left; fi
key "$way"
wait_until 10 has "$walker" || fail "$way: no walker on the screen"
wait_until 10 bar_written || fail "$way: nothing in the status bar"
has "$trail" || fail "$way: no trail"
first=$(where "$walker")
echo "ok: $way steps, the walker at $first, the status bar written"

wait_until 10 copies "$out/expected1.png" || fail "Ctrl+C: the picture holds the walk"
echo "ok: Ctrl+C copies the maze alone"

key "shift+$back"
wait_until 10 left "$first" || fail "Shift+$back: the walker did not run back"
start_at=$(where "$walker")
key "shift+$way"
wait_until 10 left "$start_at" || fail "Shift+$way: the walker did not run"
echo "ok: Shift+arrow runs ($start_at to $(where "$walker"))"

key F4
"$maze" --solve --picture "$out/expected1s.png" 34 20 >/dev/null 2>&1
wait_until 10 copies "$out/expected1s.png" || fail "F4: the route differs"
if hasnt "$walker" || hasnt "$trail"; then fail "F4: the trail is gone"; fi
echo "ok: F4 marks the route under the trail"

key F2
wait_until 10 hasnt "$walker" || fail "F2: the walker stays"
wait_until 10 bar_empty || fail "F2: the status bar keeps its text"
hasnt "$trail" || fail "F2: the trail stays"
echo "ok: F2 ends the walk"

# A drag from the walker one cell back to the start, with the real pointer.
"$maze" --count 2 --picture "$out/expected2.png" 34 20 > "$out/codes2.txt" 2>/dev/null
start=$(awk 'NF == 0 { n++; next } n == 1 { print $1; exit }' "$out/codes2.txt")
if [[ $start == 19 ]]; then way=Down; dx=0; dy=-20; else way=Right; dx=-20; dy=0; fi
key "$way"
wait_until 10 has "$walker" || fail "$way on the new maze: no walker"
IFS='x+' read -r w h x y <<< "$(where "$walker")"
cx=$((x + w / 2)); cy=$((y + h / 2))
xdotool mousemove --window "$win" "$cx" "$cy" mousedown 1
xdotool mousemove --window "$win" $((cx + dx / 2)) $((cy + dy / 2))
xdotool mousemove --window "$win" $((cx + dx)) $((cy + dy)) mouseup 1
wait_until 10 walker_at $((cx + dx)) $((cy + dy)) ||
  fail "the drag did not take the walker back to the start"
echo "ok: a drag walks the walker back"

# The letters: D or S one cell out, A or W back.
if [[ $way == Down ]]; then fore=s; aft=w; else fore=d; aft=a; fi
key "$fore"
wait_until 10 walker_at "$cx" "$cy" || fail "$fore: the walker did not step"
key "$aft"
wait_until 10 walker_at $((cx + dx)) $((cy + dy)) || fail "$aft: the walker did not step back"
echo "ok: $fore and $aft walk like the arrows"

key Escape
wait_until 10 hasnt "$walker" || fail "Esc: the walker stays"
wait_until 10 bar_empty || fail "Esc: the status bar keeps its text"
hasnt "$trail" || fail "Esc: the trail stays"
wait_until 10 copies "$out/expected2.png" || fail "Esc: the maze is not the same"
echo "ok: Esc starts the same maze again"

# A click on the furthest cell of the start's straight line (the top row's corridors, code 14,
# or the first column's, 15): the walker goes there. No crossing lies on the border.
awk 'NF == 0 { n++; next } n == 1' "$out/codes2.txt" > "$out/maze2.txt"
if [[ $way == Down ]]; then
  mapfile -t line < <(cut -d' ' -f1 "$out/maze2.txt"); straight=15
else
  read -r -a line < "$out/maze2.txt"; straight=14
fi
far=1
while [[ ${line[far]} == "$straight" ]]; do far=$((far + 1)); done
sx=$((-dx * (far - 1))); sy=$((-dy * (far - 1)))
xdotool mousemove --window "$win" $((cx + sx)) $((cy + sy)) click 1
wait_until 10 walker_at $((cx + sx)) $((cy + sy)) || fail "a click on cell $far did not walk there"
wait_until 10 bar_written || fail "the click: nothing in the status bar"
echo "ok: a click walks $far cells to a cell ahead"

# The menu bar gives the keyboard back after every use: Esc restarts and the letters walk again,
# D and S (one of them leaves the start) walk rather than open the デザイン menu.
menu_open() { (($(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) > 1)); }
by_pointer() {  # by_pointer KEY...: opens the ファイル menu with a click, then the keys
  xdotool mousemove --window "$win" 30 8 click 1
  wait_until 10 menu_open || fail "a click on ファイル opened no menu"
  key "$@"
}
# Each use: what it is, then how.
uses=("a tap of Alt, then Esc" "key alt; key Escape"
      "Alt+D closed with Esc" "key alt+d; key Escape Escape"
      "a menu opened by the pointer, closed with Esc" "by_pointer Escape Escape"
      "a design chosen with Alt+D ↓ ↓ ↓ Return" "key alt+d; key Down Down Down Return")
for ((i = 0; i < ${#uses[@]}; i += 2)); do
  name=${uses[i]}
  eval "${uses[i + 1]}"
  key Escape
  wait_until 10 hasnt "$walker" || fail "after $name: Esc no longer restarts"
  key d s
  wait_until 10 has "$walker" || fail "after $name: the letters no longer walk"
  echo "ok: after $name the keys walk and Esc restarts"
done

key ctrl+q
wait_until 15 ended $pid || fail "Ctrl+Q did not end the program"
status=0; wait $pid || status=$?
trap - EXIT
[[ $status -eq 0 ]] || fail "exit status $status"
echo "ok: Ctrl+Q ends the program with status 0"
