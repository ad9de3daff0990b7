#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# korvane-maze's puzzle books as a reader sees them, read back with poppler: pages and their
# sizes for every paper, the numbers where they belong, the pictures pixel for pixel, the sizes
# of a progression, a title page, where a picture sits on a rendered page, refused values, and
# memory running out.
#
#   puzzle_book_test.sh KORVANE-MAZE          the books
#   puzzle_book_test.sh KORVANE-MAZE memory   memory running out while a book is written
set -u
maze=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/command_table.sh"
pages() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }
page_size() { pdfinfo "$1" | awk '/^Page size:/ {print $3 "x" $5}'; }
text_of_page() { pdftotext -f "$2" -l "$2" "$1" - | grep -v '^$' | xargs; }
image_sizes() { pdfimages -list "$1" | tail -n +3 | awk '{print $4 "x" $5}' | xargs; }

# Memory running out anywhere in a book (an address-space limit swept from where the program
# cannot start to where the book is written): the memory message and status 1, or the book;
# never a crash, a half file, or the old file lost.
if [[ ${2:-} == memory ]]; then
  finished=0
  for limit in $(seq 60000 4000 160000); do
    echo "old" >"$work/m.pdf"
    err=$( (ulimit -v "$limit"; "$maze" --count 3 --per-page 2 --title "題" --design GREENMAP \
      --book "$work/m.pdf" 60 50) 2>&1)
    status=$?
    case $status in
      0)
        finished=$((finished + 1))
        check "limit $limit: a book" "%PDF" "$(head -c 4 "$work/m.pdf")"
        ;;
      1)
        check "limit $limit: the memory message" "korvane-maze: メモリが不足しています。" "${err##*$'\n'}"
        check "limit $limit: the old file kept" old "$(cat "$work/m.pdf")"
        ;;
      127) echo "limit $limit: too little to load the program" ;;
      *) fail "limit $limit: status $status: $err" ;;
    esac
    check "limit $limit: no temporary file left" "" "$(find "$work" -name '.m.pdf*')"
  done
  check "the sweep reaches a finished book" 1 "$((finished > 0))"
  exit $((failures > 0))
fi

# Page size for maze, paper and mazes a page: one puzzle and its answer are two pages.
# paper | columns rows | per page | page size in points
while read -r paper columns rows per_page size; do
  "$maze" --paper "$paper" --per-page "$per_page" --book "$work/p.pdf" "$columns" "$rows" 2>/dev/null
  check "page size: $paper, $columns x $rows, $per_page a page" "2 $size" \
    "$(pages "$work/p.pdf") $(page_size "$work/p.pdf")"
done <<'TABLE'
a4 6 9 1 595x842
a4 12 7 1 842x595
a4 5 3 1 595x842
a4 9 9 1 595x842
a5 6 9 1 420x595
b5 6 9 1 516x729
b5 31 30 1 729x516
letter 6 9 1 612x792
6x9in 6 9 1 432x648
8.5x11in 6 9 1 612x792
100x150mm 6 9 1 283x425
150x100mm 9 6 1 425x283
a4 30 20 2 595x842
a4 30 20 4 842x595
TABLE

# Several to a page, with a title page: numbers above every maze, page numbers at the foot of
# every page but the title page, answers naming their puzzle's page.
"$maze" --count 7 --per-page 4 --answers-per-page 6 --title "やさしい迷路 第1集" \
  --design CASLEMAP --book "$work/t.pdf" 10 10 >"$work/out" 2>&1
check "titled book: exit status and silence" "0" "$?$(cat "$work/out")"
check "titled book: pages" 5 "$(pages "$work/t.pdf")"
check "titled book: title page" "やさしい迷路 第1集 迷路 7 問 10 × 10 マス" "$(text_of_page "$work/t.pdf" 1)"
check "titled book: puzzles 1-4" "迷路 1 迷路 2 迷路 3 迷路 4 2" "$(text_of_page "$work/t.pdf" 2)"
check "titled book: puzzles 5-7" "迷路 5 迷路 6 迷路 7 3" "$(text_of_page "$work/t.pdf" 3)"
check "titled book: answers 1-6" \
  "答え 1（2ページ） 答え 2（2ページ） 答え 3（2ページ） 答え 4（2ページ） 答え 5（3ページ） 答え 6（3ページ） 4" \
  "$(text_of_page "$work/t.pdf" 4)"
check "titled book: answer 7" "答え 7（3ページ） 5" "$(text_of_page "$work/t.pdf" 5)"
check "titled book: the PDF's title" "やさしい迷路 第1集" "$(pdfinfo "$work/t.pdf" | sed -n 's/^Title: *//p')"

# Each picture is the maze's own, as --picture draws it: the k-th maze of --count k.
"$maze" --count 3 --per-page 2 --design LINEMAP --book "$work/two.pdf" 9 7 2>/dev/null
check "two a page: pages" 3 "$(pages "$work/two.pdf")"
pdfimages -png "$work/two.pdf" "$work/two"
for k in 1 2 3; do
  "$maze" --count $k --design LINEMAP --picture "$work/puzzle$k.png" 9 7 >/dev/null 2>&1
  "$maze" --count $k --solve --design LINEMAP --picture "$work/answer$k.png" 9 7 >/dev/null 2>&1
  same_pixels "two a page: puzzle $k" "$work/puzzle$k.png" "$work/two-00$((k - 1)).png"
  same_pixels "two a page: answer $k" "$work/answer$k.png" "$work/two-00$((k + 2)).png"
done

# A picture larger than a band is embedded in bands of whole tile rows that together are the
# picture.
"$maze" --answers-per-page 1 --design GREENMAP --book "$work/bands.pdf" 60 50 2>/dev/null
"$maze" --design GREENMAP --picture "$work/bands.png" 60 50 >/dev/null
pdfimages -f 1 -l 1 -png "$work/bands.pdf" "$work/band"
check "bands: more than one" 1 "$(($(find "$work" -name 'band-*.png' | wc -l) > 1))"
convert "$work"/band-*.png -append "$work/joined.png"
same_pixels "bands: together the picture" "$work/bands.png" "$work/joined.png"

# A progression: each maze on a grid of its own size, growing evenly; its first maze is the
# first maze of that size. Without the second pair the sizes stay.
"$maze" --count 7 --per-page 6 --design CASLEMAP --book "$work/grow.pdf" 10 10 20 14 2>/dev/null
sizes="300x300 360x330 390x330 450x360 510x390 540x390 600x420"
check "progression: sizes of puzzles and answers" "$sizes $sizes" "$(image_sizes "$work/grow.pdf")"
pdfimages -f 1 -l 1 -png "$work/grow.pdf" "$work/grow"
"$maze" --design CASLEMAP --picture "$work/first.png" 10 10 >/dev/null
same_pixels "progression: first maze" "$work/first.png" "$work/grow-000.png"
"$maze" --count 7 --per-page 6 --design CASLEMAP --book "$work/again.pdf" 10 10 20 14 2>/dev/null
pdfimages -png "$work/grow.pdf" "$work/g1" && pdfimages -png "$work/again.pdf" "$work/g2"
check "progression: the same book every time" "$(cat "$work"/g1-*.png | md5sum)" \
  "$(cat "$work"/g2-*.png | md5sum)"
err=$("$maze" --count 3 --book "$work/small.pdf" 3 4 5 5 2>&1)
check "progression: each size warning once" $'korvane-maze: 横幅が小さすぎます\nkorvane-maze: 縦幅が小さすぎます' "$err"
"$maze" --count 3 --design CASLEMAP --book "$work/flat.pdf" 8 6 2>/dev/null
check "no second pair: one size" "240x180 240x180 240x180 240x180 240x180 240x180" \
  "$(image_sizes "$work/flat.pdf")"

# On a rendered page (72 dpi, a pixel a point) the picture lies inside the printable area,
# below its heading band and above the foot band, centred in the room left: across for a tall
# maze, up and down for a square one.
mm() { awk -v mm="$1" 'BEGIN {print mm * 72 / 25.4}'; }
for size in "8 12" "12 12"; do
  read -r columns rows <<<"$size"
  "$maze" --design CASLEMAP --book "$work/place.pdf" "$columns" "$rows" 2>/dev/null
  pdftoppm -r 72 -f 1 -l 1 -png "$work/place.pdf" "$work/place"
  top=$(mm $((15 + 9))) bottom=$(awk "BEGIN {print 842 - $(mm $((15 + 7)))}")
  crop_top=$(awk "BEGIN {print int($top) - 3}")
  box=$(convert "$work/place-1.png" -crop "595x$(awk "BEGIN {print int($bottom) + 3 - $crop_top}")+0+$crop_top" +repage \
    -fuzz 5% -trim -format "%w %h %X %Y" info:)
  read -r w h x y <<<"$box"
  y=$((${y#+} + crop_top)) x=${x#+}
  verdict=$(awk -v w="$w" -v h="$h" -v x="$x" -v y="$y" -v top="$top" -v bottom="$bottom" \
    -v margin="$(mm 15)" 'function abs(v) {return v < 0 ? -v : v}
    BEGIN {
      left = x - margin; right = 595 - margin - x - w; above = y - top; below = bottom - y - h
      if (left < -2 || right < -2 || above < -2 || below < -2) print "outside"
      else if (abs(left - right) > 3 || abs(above - below) > 3) print "off centre"
      else print "placed"
    }')
  check "rendered page, $columns x $rows: $w x $h at $x,$y" placed "$verdict"
done

# Refused before any work, with the reason; nothing is written.
usage="(korvane-maze --help shows the usage)"
expect "per-page 3" 2 "" "korvane-maze: --per-page is 1, 2, 4, 6 or 9, not 3 $usage" -- --per-page 3 --book "$work/r.pdf" 7 7
expect "title without a book" 2 "" "korvane-maze: --title is for --book $usage" -- --title T 7 7
expect "margin without a book" 2 "" "korvane-maze: --margin is for --book $usage" -- --margin 10 7 7
expect "second pair without a book" 2 "" "korvane-maze: too many operands: 9 and 9 after COLUMNS and ROWS $usage" -- 7 7 9 9
expect "three sizes" 2 "" "korvane-maze: TO_COLUMNS and TO_ROWS are needed $usage" -- --book "$work/r.pdf" 7 7 9
expect "second pair above the limit" 2 "" "korvane-maze: 1025 x 1024 cells is too large*" -- --count 2 --book "$work/r.pdf" 7 7 1025 1024
expect "largest maze in the middle" 2 "" "korvane-maze: 1028 x 1028 cells is too large*" -- --count 3 --book "$work/r.pdf" 5 2050 2050 5
expect "progression's picture too large" 1 "" "korvane-maze: a picture of 40960 x 40800 pixels is too large*" -- --count 2 --design GREENMAP --book "$work/r.pdf" 6 6 1024 1020
expect "margins too wide" 2 "" "korvane-maze: margins of 30 mm leave less than 50 mm of the paper's 100 mm width: a smaller --margin or a larger --paper is needed $usage" -- --paper 100x150mm --margin 30 --book "$work/r.pdf" 7 7
expect "paper in inches not known" 2 "" "korvane-maze: --paper is a4, a5, b5, letter, 6x9in, 8.5x11in or WxHmm, not 5x8in $usage" -- --paper 5x8in --book "$work/r.pdf" 7 7
expect "title the font cannot show" 1 "" "korvane-maze: cannot write $work/r.pdf: the font IPAPGothic cannot show 😀 (U+1F600), ᚠ (U+16A0) of the title" -- --title "迷路😀ᚠ😀" --book "$work/r.pdf" 7 7
expect "title with a control character" 1 "" "korvane-maze: cannot write $work/r.pdf: the font IPAPGothic cannot show (U+0009) of the title" -- --title $'a\tb' --book "$work/r.pdf" 7 7
check "refusals write nothing" "" "$(find "$work" -name 'r.pdf' -o -name '.r.pdf*')"

exit $((failures > 0))
