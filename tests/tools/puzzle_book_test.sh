#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# korvane-maze's puzzle books as a reader sees them, read back with poppler and qpdf: pages and
# their exact sizes for every paper, the pictures' resolution, the numbers and labels where they
# belong, text whole inside its place and the margins, the pictures pixel for pixel, the sizes of
# a progression, a title page, kept orientations, two-sided books, name lines, the author and the
# outline, every locale, where a picture sits on a rendered page, refused values, and memory
# running out.
#
#   puzzle_book_test.sh KORVANE-MAZE          the books
#   puzzle_book_test.sh KORVANE-MAZE memory   memory running out while a book is written
set -u
maze=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Messages in English unless a row chooses its locale.
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=C.UTF-8
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/command_table.sh"
# The table's own figures with a decimal point, whatever the locale it runs in (mawk prints
# 42,5 under de_DE).
awk() { LC_ALL=C.UTF-8 command awk "$@"; }
pages() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }
page_size() { pdfinfo "$1" | awk '/^Page size:/ {print $3 "x" $5}'; }
text_of_page() { pdftotext -f "$2" -l "$2" "$1" - | grep -v '^$' | xargs; }
# The lowest resolution of the pictures as placed, in pixels an inch.
least_ppi() { pdfimages -list "$1" | tail -n +3 | awk 'NR == 1 || $13 < m {m = $13} END {print m}'; }
# Each picture is that of the list's size enlarged by a whole number, in whole bands: "blocks",
# or "bad" where one is not.
whole_blocks() {  # whole_blocks FILE "WxH WxH ..."
  if pictures_of "$1" "$2" | grep -q bad; then echo bad; else echo blocks; fi
}
# Every word of the book lies at least INSET points inside the paper's edges: "inside", or the
# first word that does not, with its page.
words_inside() {  # words_inside FILE INSET
  pdftotext -bbox "$1" - | awk -v inset="$2" '
    /<page / {match($0, /width="[0-9.]+"/); w = substr($0, RSTART + 7, RLENGTH - 8)
              match($0, /height="[0-9.]+"/); h = substr($0, RSTART + 8, RLENGTH - 9); page++}
    /<word / {split($0, f, "\""); if (f[2] < inset - 0.01 || f[4] < inset - 0.01 ||
              f[6] > w - inset + 0.01 || f[8] > h - inset + 0.01) {
                sub(/.*">/, ""); sub(/<.*/, ""); print "page " page ": " $0; bad = 1; exit}}
    END {if (!bad) print "inside"}'
}
# Where a word begins and ends across page P: "xMin xMax" of the first word WORD.
word_across() {  # word_across FILE P WORD
  pdftotext -bbox -f "$2" -l "$2" "$1" - | awk -v word="$3" '
    $0 ~ ">" word "</word>" {split($0, f, "\""); print f[2], f[6]; exit}'
}
points_of_mm() { awk -v mm="$1" 'BEGIN {print mm * 72 / 25.4}'; }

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
        check "limit $limit: the memory message" "korvane-maze: out of memory" "${err##*$'\n'}"
        check "limit $limit: the old file kept" old "$(cat "$work/m.pdf")"
        ;;
      127) echo "limit $limit: too little to load the program" ;;
      *) fail "limit $limit: status $status: $err" ;;
    esac
    check "limit $limit: no temporary file left" "" "$(find "$work" -name '.m.pdf*')"
  done
  check "the sweep reaches a finished book" 1 "$((finished > 0))"
  # Bands of large pictures on A0, where Qt's writer once left out images it had no memory to
  # convert and the book still ended with status 0: every book made is whole as a reader sees it.
  for limit in $(seq 110000 20000 330000); do
    err=$( (ulimit -v "$limit"; "$maze" --paper 841x1189mm --book "$work/a0.pdf" 5 5) 2>&1)
    case $? in
      0) check "A0, limit $limit: every image whole" "" "$(pdftoppm -r 4 "$work/a0.pdf" 2>&1 >/dev/null)" ;;
      1) check "A0, limit $limit: the memory message" "korvane-maze: out of memory" "${err##*$'\n'}" ;;
      *) fail "A0, limit $limit: $err" ;;
    esac
    [[ -f $work/a0.pdf ]] && whole=1
    rm -f "$work/a0.pdf"
  done
  check "A0: the sweep reaches a whole book" 1 "${whole:-0}"
  # A large paper in flat memory: a picture of 24,000 pixels a side goes into the file a row at
  # a time.
  check "2000 mm paper in 250 MB of address space, at 300 ppi" "0 1" "$(
    (ulimit -v 250000; "$maze" --paper 2000x2000mm --book "$work/large.pdf" 6 6 2>/dev/null)
    echo "$? $(($(least_ppi "$work/large.pdf") >= 300))")"
  exit $((failures > 0))
fi

# Page size for maze, paper and mazes a page: one puzzle and its answer are two pages, each the
# paper's exact size in points, and every picture prints at 300 ppi or more.
# paper | columns rows | per page | page size in points
while read -r paper columns rows per_page size; do
  "$maze" --paper "$paper" --per-page "$per_page" --book "$work/p.pdf" "$columns" "$rows" 2>/dev/null
  check "page size: $paper, $columns x $rows, $per_page a page" "2 $size" \
    "$(pages "$work/p.pdf") $(page_size "$work/p.pdf")"
  check "resolution: $paper, $columns x $rows, $per_page a page" 1 "$(($(least_ppi "$work/p.pdf") >= 300))"
done <<'TABLE'
a3 6 9 1 841.89x1190.55
b4 6 9 1 728.504x1031.81
a4 6 9 1 595.276x841.89
a4 12 7 1 841.89x595.276
a4 5 3 1 595.276x841.89
a4 9 9 1 595.276x841.89
A4 9 9 1 595.276x841.89
a5 6 9 1 419.528x595.276
b5 6 9 1 515.906x728.504
b5 31 30 1 728.504x515.906
letter 6 9 1 612x792
6x9in 6 9 1 432x648
8.5x11in 6 9 1 612x792
7x10in 6 9 1 504x720
5.5x8.5in 6 9 1 396x612
8.25x11in 6 9 1 594x792
100x150mm 6 9 1 283.465x425.197
150x100mm 9 6 1 425.197x283.465
a4 30 20 2 595.276x841.89
a4 30 20 4 841.89x595.276
a4 8 8 9 595.276x841.89
TABLE

# Several to a page, with a title page: numbers above every maze, page numbers at the foot of
# every page but the title page, answers naming their puzzle's page.
"$maze" --count 7 --per-page 4 --answers-per-page 6 --title "やさしい迷路 第1集" \
  --design CASLEMAP --book "$work/t.pdf" 10 10 >"$work/out" 2>&1
check "titled book: exit status and silence" "0" "$?$(cat "$work/out")"
check "titled book: pages" 5 "$(pages "$work/t.pdf")"
check "titled book: title page" "やさしい迷路 第1集 迷路 7 問 10 × 10 マス" "$(text_of_page "$work/t.pdf" 1)"
check "titled book: puzzles 1-4" \
  "迷路 1 迷路 2 No. 1 · 10 × 10 No. 2 · 10 × 10 迷路 3 迷路 4 No. 3 · 10 × 10 No. 4 · 10 × 10 2" \
  "$(text_of_page "$work/t.pdf" 2)"
check "titled book: puzzles 5-7" "迷路 5 迷路 6 No. 5 · 10 × 10 No. 6 · 10 × 10 迷路 7 No. 7 · 10 × 10 3" \
  "$(text_of_page "$work/t.pdf" 3)"
check "titled book: answers 1-6" \
  "答え 1（2ページ） 答え 2（2ページ） 答え 3（2ページ） 答え 4（2ページ） 答え 5（3ページ） 答え 6（3ページ） 4" \
  "$(text_of_page "$work/t.pdf" 4)"
check "titled book: answer 7" "答え 7（3ページ） 5" "$(text_of_page "$work/t.pdf" 5)"
check "titled book: the PDF's title" "やさしい迷路 第1集" "$(pdfinfo "$work/t.pdf" | sed -n 's/^Title: *//p')"
check "titled book: sound to qpdf" 0 "$(qpdf --check "$work/t.pdf" >/dev/null 2>&1; echo $?)"

# Each picture is the maze's own, as --picture draws it, each pixel a whole block: the k-th maze
# of --count k.
"$maze" --count 3 --per-page 2 --design LINEMAP --book "$work/two.pdf" 9 7 2>/dev/null
check "two a page: pages" 3 "$(pages "$work/two.pdf")"
check "two a page: whole blocks" blocks "$(whole_blocks "$work/two.pdf" "$(echo 135x105{,,,,,})")"
for k in 1 2 3; do
  "$maze" --count $k --design LINEMAP --picture "$work/puzzle$k.png" 9 7 >/dev/null 2>&1
  "$maze" --count $k --solve --design LINEMAP --picture "$work/answer$k.png" 9 7 >/dev/null 2>&1
  nth_picture "$work/two.pdf" "$k" "$(echo 135x105{,,,,,})" "$work/p$k.png"
  nth_picture "$work/two.pdf" $((k + 3)) "$(echo 135x105{,,,,,})" "$work/a$k.png"
  same_pixels "two a page: puzzle $k" "$work/puzzle$k.png" "$work/p$k.png"
  same_pixels "two a page: answer $k" "$work/answer$k.png" "$work/a$k.png"
done

# A picture larger than a band is embedded in bands of whole tile rows that together are the
# picture.
"$maze" --answers-per-page 1 --design GREENMAP --book "$work/bands.pdf" 60 50 2>/dev/null
"$maze" --design GREENMAP --picture "$work/bands.png" 60 50 >/dev/null
check "bands: more than one" 1 "$(($(pdfimages -f 1 -l 1 -list "$work/bands.pdf" | tail -n +3 | wc -l) > 1))"
page_picture "$work/bands.pdf" 1 2400x2000 "$work/joined.png"
same_pixels "bands: together the picture" "$work/bands.png" "$work/joined.png"

# A progression: each maze on a grid of its own size, growing evenly; its first maze is the
# first maze of that size. Without the second pair the sizes stay.
"$maze" --count 7 --per-page 6 --design CASLEMAP --book "$work/grow.pdf" 10 10 20 14 2>/dev/null
sizes="300x300 360x330 390x330 450x360 510x390 540x390 600x420"
check "progression: sizes of puzzles and answers" blocks "$(whole_blocks "$work/grow.pdf" "$sizes $sizes")"
"$maze" --design CASLEMAP --picture "$work/first.png" 10 10 >/dev/null
nth_picture "$work/grow.pdf" 1 "$sizes $sizes" "$work/grow-first.png"
same_pixels "progression: first maze" "$work/first.png" "$work/grow-first.png"
"$maze" --count 7 --per-page 6 --design CASLEMAP --book "$work/again.pdf" 10 10 20 14 2>/dev/null
pdfimages -png "$work/grow.pdf" "$work/g1" && pdfimages -png "$work/again.pdf" "$work/g2"
check "progression: the same book every time" "$(cat "$work"/g1-*.png | md5sum)" \
  "$(cat "$work"/g2-*.png | md5sum)"
err=$("$maze" --count 3 --book "$work/small.pdf" 3 4 5 5 2>&1)
check "progression: each size warning once" $'korvane-maze: 横幅が小さすぎます\nkorvane-maze: 縦幅が小さすぎます' "$err"
"$maze" --count 3 --design CASLEMAP --book "$work/flat.pdf" 8 6 2>/dev/null
"$maze" --count 2 --per-page 2 --design BLACKMAP --book "$work/bw.pdf" 8 6 2>/dev/null
check "black and white: one bit a pixel" "gray 1" "$(pdfimages -list "$work/bw.pdf" | tail -n +3 | awk '{print $6, $8}' | sort -u)"
"$maze" --design BLACKMAP --picture "$work/bw.png" 8 6 >/dev/null 2>&1
nth_picture "$work/bw.pdf" 1 "$(echo 80x60{,,,})" "$work/bw-reduced.png"
same_pixels "black and white: the picture" "$work/bw.png" "$work/bw-reduced.png"
check "no second pair: one size" blocks "$(whole_blocks "$work/flat.pdf" "$(echo 240x180{,,,,,})")"

# A puzzle's label is enough to print its maze again: maze n of C x R is the one --first n
# builds at that size, in a progression too, whatever the book's first maze and count.
# book's options and sizes | page
while IFS='|' read -r args page; do
  # shellcheck disable=SC2086
  "$maze" --design LINEMAP $args --book "$work/re.pdf" 2>/dev/null
  label=$(text_of_page "$work/re.pdf" "$page" | grep -o 'No\. [0-9]* · [0-9]* × [0-9]*')
  read -r _ n _ columns _ rows <<<"$label"
  "$maze" --first "$n" --design LINEMAP --picture "$work/re.png" "$columns" "$rows" >/dev/null 2>&1
  page_picture "$work/re.pdf" "$page" "$((columns * 15))x$((rows * 15))" "$work/re-page.png"
  same_pixels "reprinted from its label: $args, page $page ($label)" "$work/re.png" "$work/re-page.png"
done <<'TABLE'
--count 20 8 8 20 16|17
--first 17 --count 4 8 8 20 16|1
--first 17 --count 4 8 8 20 16|4
--first 3 --count 3 6 6|2
TABLE

# The picture on page P rendered at 72 dpi (a pixel a point) with every word painted over, as
# "x y w h" in points: the box of what is not white.
picture_box() {  # picture_box FILE P
  local words
  pdftoppm -r 72 -f "$2" -l "$2" -singlefile -png "$1" "$work/box"
  words=$(pdftotext -bbox -f "$2" -l "$2" "$1" - | awk -F'"' '/<word / {
    printf " -draw \"rectangle %d,%d %d,%d\"", $2 - 1, $4 - 1, $6 + 1, $8 + 1}')
  eval convert "$work/box.png" -fill white "$words" -fuzz 5% -trim -format "'%w %h %X %Y'" info: |
    tr -d +
}
# The bottom of the lowest word above a height Y on page P, in points.
text_bottom_above() {  # text_bottom_above FILE P Y
  pdftotext -bbox -f "$2" -l "$2" "$1" - | awk -F'"' -v y="$3" '
    /<word / && $8 <= y + 0.5 && $8 > m {m = $8} END {print m + 0}'
}

# A gray book's picture against the maze's own: each pixel the gray that the rule gives its
# colour. The design's colours (its exported sheet's), ordered by luma 0.299 R + 0.587 G +
# 0.114 B (equal lumas by the colour's value), take grays evenly spaced from black to white on the
# levels of the fewest bits that hold them. "by the rule", or the first pixel that is not.
grays_by_rule() {  # grays_by_rule SHEET COLOUR_PICTURE GRAY_PICTURE
  awk 'function byte(h, at) {return 16 * (index(X, substr(h, at, 1)) - 1) + index(X, substr(h, at + 1, 1)) - 1}
    BEGIN {X = "0123456789ABCDEF"}
    FNR == 1 {file++; next}
    {match($0, /#[0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F]/); hex = substr($0, RSTART + 1, 6)}
    file == 1 {colours[++n] = hex; next}
    file == 2 {colour[FNR] = hex; next}
    !ranked {
      for (i = 1; i <= n; i++) luma[i] = 299 * byte(colours[i], 1) + 587 * byte(colours[i], 3) + 114 * byte(colours[i], 5)
      top = n <= 2 ? 1 : n <= 4 ? 3 : n <= 16 ? 15 : 255
      for (i = 1; i <= n; i++) {
        rank = 0
        for (j = 1; j <= n; j++) rank += luma[j] < luma[i] || (luma[j] == luma[i] && colours[j] < colours[i])
        gray[colours[i]] = int((2 * rank * top + n - 1) / (2 * (n - 1))) * (255 / top)
      }
      ranked = 1
    }
    byte(hex, 1) != gray[colour[FNR]] {print "pixel " FNR - 2 ": " colour[FNR] " as " hex; bad = 1; exit}
    END {if (!bad) print "by the rule"}' \
    <(convert "$1" -unique-colors -depth 8 txt:-) <(convert "$2" -depth 8 txt:-) \
    <(convert "$3" -depth 8 txt:-)
}
# Every design's pictures at the fewest bits that hold its colours (black and white as gray),
# and with --grayscale as gray images; puzzle and answer each the maze's own picture (in its
# grays) when sampled at one pixel a block; the book sound to qpdf, its font embedded as a subset
# and named as one.
# design | options | colour | bits a pixel
for row in "YELLOMAP - index 4" "CASLEMAP - index 4" "GREENMAP - index 4" "LINEMAP - index 4" \
  "BLACKMAP - gray 1" "YELLOMAP --grayscale gray 4" "CASLEMAP --grayscale gray 4" \
  "GREENMAP --grayscale gray 4" "LINEMAP --grayscale gray 4" "BLACKMAP --grayscale gray 1"; do
  read -r design options colour bits <<<"$row"
  [[ $options == - ]] && options=""
  # shellcheck disable=SC2086 # the options are words
  "$maze" $options --design "$design" --book "$work/d.pdf" 8 6 2>/dev/null
  "$maze" --design "$design" --picture "$work/d.png" 8 6 >/dev/null 2>&1
  "$maze" --design "$design" --solve --picture "$work/ds.png" 8 6 >/dev/null 2>&1
  size=$(identify -format %wx%h "$work/d.png")
  check "$design $options: $colour colour, bits a pixel $bits" "$colour $bits" \
    "$(pdfimages -list "$work/d.pdf" | tail -n +3 | awk '{print $6, $8}' | sort -u | xargs)"
  nth_picture "$work/d.pdf" 1 "$size $size" "$work/d-puzzle.png"
  nth_picture "$work/d.pdf" 2 "$size $size" "$work/d-answer.png"
  if [[ -z $options ]]; then
    same_pixels "$design: the puzzle's picture" "$work/d.png" "$work/d-puzzle.png"
    same_pixels "$design: the answer's picture" "$work/ds.png" "$work/d-answer.png"
  else
    "$maze" --export-design "$design" "$work/d.bmp"
    check "$design $options: the puzzle's grays" "by the rule" "$(grays_by_rule "$work/d.bmp" "$work/d.png" "$work/d-puzzle.png")"
    check "$design $options: the answer's grays" "by the rule" "$(grays_by_rule "$work/d.bmp" "$work/ds.png" "$work/d-answer.png")"
  fi
  check "$design $options: sound to qpdf" 0 "$(qpdf --check "$work/d.pdf" >/dev/null 2>&1; echo $?)"
  check "$design $options: the font a named subset" "yes yes" \
    "$(pdffonts "$work/d.pdf" | tail -n +3 | awk '{print $(NF - 4), $(NF - 3)}' | sort -u | xargs)"
done

# On a rendered page the picture lies inside the printable area, below its heading band and
# above the foot band, centred in the room left: across for a tall maze, up and down for a
# square one; its heading just above it.
mm() { awk -v mm="$1" 'BEGIN {print mm * 72 / 25.4}'; }
for size in "8 12" "12 12"; do
  read -r columns rows <<<"$size"
  "$maze" --design CASLEMAP --book "$work/place.pdf" "$columns" "$rows" 2>/dev/null
  top=$(mm $((15 + 9))) bottom=$(awk "BEGIN {print 842 - $(mm $((15 + 7)))}")
  read -r w h x y <<<"$(picture_box "$work/place.pdf" 1)"
  verdict=$(awk -v w="$w" -v h="$h" -v x="$x" -v y="$y" -v top="$top" -v bottom="$bottom" \
    -v margin="$(mm 15)" 'function abs(v) {return v < 0 ? -v : v}
    BEGIN {
      left = x - margin; right = 595 - margin - x - w; above = y - top; below = bottom - y - h
      if (left < -2 || right < -2 || above < -2 || below < -2) print "outside"
      else if (abs(left - right) > 3 || abs(above - below) > 3) print "off centre"
      else print "placed"
    }')
  check "rendered page, $columns x $rows: $w x $h at $x,$y" placed "$verdict"
  check "rendered page, $columns x $rows: the label within 3 mm above the picture" 1 \
    "$(awk -v gap="$((y - $(text_bottom_above "$work/place.pdf" 1 "$y" | cut -d. -f1)))" \
      -v most="$(mm 3)" 'BEGIN {print (gap >= 0 && gap <= most)}')"
done
# A trim kept portrait for a wide maze, and its answer: the heading just above the picture.
"$maze" --paper 6x9in --orientation portrait --title "T" --count 1 --book "$work/near.pdf" 20 14 2>/dev/null
for page in 2 3; do
  read -r w h x y <<<"$(picture_box "$work/near.pdf" $page)"
  check "6x9in portrait, page $page: the heading within 3 mm above the picture" 1 \
    "$(awk -v gap="$((y - $(text_bottom_above "$work/near.pdf" $page "$y" | cut -d. -f1)))" \
      -v most="$(mm 3)" 'BEGIN {print (gap >= 0 && gap <= most)}')"
done

# Small papers: the maze has the room first and the text shrinks to leave it. The puzzle under a
# name line prints nearly as large as its answer (widths from each picture's pixels and ppi).
"$maze" --paper 80x80mm --name-line --book "$work/s1.pdf" 10 10 2>/dev/null
check "80 mm square with a name line: the puzzle at least 4/5 of its answer" 1 \
  "$(pdfimages -list "$work/s1.pdf" | awk 'NR > 2 {w[$1] = $4 / $13} END {print (w[1] >= 0.8 * w[2])}')"
check "80 mm square with a name line: inside the margins" inside "$(words_inside "$work/s1.pdf" "$(points_of_mm 15)")"

# As many answer slots as answers: one answer a page as large as its puzzle, two answers two a
# page.
"$maze" --title "クラスのめいろ" --book "$work/one.pdf" 40 28 2>/dev/null
check "one answer: as large as its puzzle" 1 \
  "$(pdfimages -list "$work/one.pdf" | awk 'NR > 2 && !($1 in w) {w[$1] = $4 / $13} END {print (w[3] > 0.99 * w[2])}')"
"$maze" --count 2 --book "$work/two-answers.pdf" 40 28 2>/dev/null
check "two answers: one page of two" "3 答え 1（1ページ） 答え 2（2ページ） 3" \
  "$(pages "$work/two-answers.pdf") $(text_of_page "$work/two-answers.pdf" 3)"

# A title with spaces breaks at its spaces.
"$maze" --paper 100x150mm --title "はじめての めいろ だい1しゅう" --book "$work/t6.pdf" 10 10 2>/dev/null
check "spaced title: broken at its spaces" "はじめての|めいろ|だい1しゅう" \
  "$(pdftotext -f 1 -l 1 "$work/t6.pdf" - | head -3 | paste -sd'|')"

# Every locale finds the font, whichever of its names fontconfig gives first (under ja_JP it is
# IPA Pゴシック): the locales are made here, no system change needed.
mkdir -p "$work/locale"
for locale in ja_JP.UTF-8 C en_US.UTF-8 de_DE.UTF-8; do
  if [[ $locale != C ]]; then
    localedef -i "${locale%.UTF-8}" -f UTF-8 "$work/locale/$locale" >/dev/null 2>&1 ||
      fail "locale $locale could not be made"
  fi
  for variable in LANG LC_ALL LC_NUMERIC; do
    err=$(env -u LANG -u LC_ALL LOCPATH="$work/locale" "$variable=$locale" \
      "$maze" --title "やさしい迷路" --book "$work/l.pdf" 7 7 2>&1)
    check "$variable=$locale: a book, silently" 0 "$?$err"
    check "$variable=$locale: the font embedded" IPAPGothic \
      "$(pdffonts "$work/l.pdf" | awk 'NR == 3 {sub(/.*\+/, "", $1); print $1}')"
    # The page boxes appended to Qt's file are numbers with a point under a decimal comma too.
    check "$variable=$locale: A4 pages" "595.276x841.89" \
      "$(page_size "$work/l.pdf")"
    check "$variable=$locale: sound to qpdf, no warnings" 0 \
      "$(qpdf --check "$work/l.pdf" >/dev/null 2>&1; echo $?)"
  done
done

# A paper of decimal millimetres is read and written with a point under a decimal comma.
LC_ALL=de_DE.UTF-8 LOCPATH="$work/locale" "$maze" --paper 123.4x201.7mm --book "$work/l.pdf" 6 6
check "de_DE: 123.4 x 201.7 mm" "349.795x571.748" \
  "$(page_size "$work/l.pdf")"

# Nothing cut, nothing lost: narrow slots shrink their headings and break a label or an answer's
# heading in two, every word whole inside the margins; with no margin text keeps 5 mm from the
# edge; a long title wraps.
"$maze" --paper 80x80mm --per-page 6 --answers-per-page 6 --count 24 --book "$work/n.pdf" 6 6 2>/dev/null
check "80 mm square, six a page: answers 13-18" \
  "答え 13 （3ページ） 答え 14 （3ページ） 答え 15 （3ページ） 答え 16 （3ページ） 答え 17 （3ページ） 答え 18 （3ページ） 7" \
  "$(text_of_page "$work/n.pdf" 7)"
check "80 mm square, six a page: inside the margins" inside "$(words_inside "$work/n.pdf" "$(points_of_mm 15)")"
"$maze" --paper 100x150mm --count 12 --book "$work/n.pdf" 6 6 2>/dev/null
check "100 x 150 mm: an answer's heading whole" "答え 1（1ページ）" "$(text_of_page "$work/n.pdf" 13 | cut -d' ' -f1-2)"
check "100 x 150 mm: inside the margins" inside "$(words_inside "$work/n.pdf" "$(points_of_mm 15)")"
"$maze" --margin 0 --per-page 9 --title "やさしい迷路" --count 9 --book "$work/n.pdf" 8 8 2>/dev/null
check "no margin: text 5 mm from the edge" inside "$(words_inside "$work/n.pdf" "$(points_of_mm 5)")"
long_title=$(printf 'Labyrinth %.0s' $(seq 20))
"$maze" --title "$long_title" --book "$work/n.pdf" 7 7 2>/dev/null
check "long title: every word" "$(xargs <<<"$long_title" | wc -w)" \
  "$(pdftotext -f 1 -l 1 "$work/n.pdf" - | grep -o Labyrinth | wc -l)"
check "long title: inside the margins" inside "$(words_inside "$work/n.pdf" "$(points_of_mm 15)")"
expect "cells under 1 mm: warned, and made" 0 "" "korvane-maze: cells print 0.3 mm wide, narrower than a 2 mm pencil line: a larger --paper, a smaller --margin or smaller mazes
korvane-maze: 縦幅が小さすぎます" -- --book "$work/n.pdf" 1024 5
check "cells under 1 mm: the book" 2 "$(pages "$work/n.pdf")"

# Warnings: the book is made, and what would help is named, with figures as precise as keeps
# them true; only what would help is advised.
cells="narrower than a 2 mm pencil line"
trim="from the paper's edge, where a print shop may cut them: --margin 3 or more keeps them 3 mm clear"
while IFS='|' read -r name message args; do
  # shellcheck disable=SC2086
  expect "warned: $name" 0 "" "${message//\\n/$'\n'}" -- $args --book "$work/warned.pdf"
  check "warned: $name: the book" "%PDF" "$(head -c 4 "$work/warned.pdf")"
done <<TABLE
nine a page of 40 x 28|korvane-maze: cells print 1.6 mm wide, $cells: fewer --per-page, a larger --paper, a smaller --margin or smaller mazes|--per-page 9 --count 9 40 28
1.96 mm is not 2.0|korvane-maze: cells print 1.96 mm wide, $cells: a larger --paper, a smaller --margin or smaller mazes|92 92
no margin: no smaller one advised|korvane-maze: cells print 1.9 mm wide, $cells: a larger --paper or smaller mazes\nkorvane-maze: mazes print up to the paper's edge, where a print shop may cut them: --margin 3 or more keeps them 3 mm clear|--margin 0 110 110
a margin of 2 mm|korvane-maze: mazes print 2.0 mm $trim|--margin 2 7 7
a margin of 3 mm||--margin 3 7 7
a trim turned|korvane-maze: the pages are turned to landscape for the mazes: --orientation portrait keeps the paper's trim upright|--paper 6x9in 20 14
a trim kept||--paper 6x9in --orientation portrait 20 14
a4 turned is no trim||12 7
two-sided, 5 mm inside|korvane-maze: an inner margin of 5.0 mm is less than the 9.5 mm print-on-demand binding asks for at 6 pages: --gutter 4.6 or more|--two-sided --margin 5 --count 3 6 6
two-sided, the gutter that does||--two-sided --margin 5 --gutter 4.6 --count 3 6 6
two-sided, 170 pages|korvane-maze: an inner margin of 10.0 mm is less than the 12.7 mm print-on-demand binding asks for at 170 pages: --gutter 2.7 or more|--two-sided --margin 10 --count 151 --answers-per-page 9 6 6
TABLE

# Kept orientations: every page, the title page included, as asked; each puzzle labelled with
# its number in the sequence and its size.
"$maze" --paper 6x9in --orientation portrait --title "Volume 2" --first 17 --count 2 \
  --book "$work/o.pdf" 20 14 2>/dev/null
check "portrait 6x9in of wide mazes: every page" "432x648 432x648 432x648 432x648" \
  "$(pdfinfo -f 1 -l 4 "$work/o.pdf" | awk '/^Page.*size:/ {printf "%s%sx%s", sep, $4, $6; sep = " "}')"
check "labels from --first" "迷路 1 No. 17 · 20 × 14 2" "$(text_of_page "$work/o.pdf" 2)"
# The documents' worksheets of week 2: headings from 1 as the pupil reads them, labels from K.
"$maze" --first 19 --count 18 --per-page 9 --name-line --book "$work/week2.pdf" 10 10 2>/dev/null
numbers_after() { text_of_page "$work/week2.pdf" 1 | grep -o "$1 [0-9]*" | cut -d' ' -f2 | sort -n | xargs; }
check "--first 19: headings 1 to 9" "$(seq -s ' ' 1 9)" "$(numbers_after 迷路)"
check "--first 19: labels 19 to 27" "$(seq -s ' ' 19 27)" "$(numbers_after 'No\.')"
check "--first 19: answers from 1" "答え 1（1ページ）" "$(text_of_page "$work/week2.pdf" 3 | cut -d' ' -f1-2)"
"$maze" --orientation landscape --title "T" --book "$work/o.pdf" 6 9 2>/dev/null
check "landscape of a tall maze: every page" "841.89x595.276 841.89x595.276 841.89x595.276" \
  "$(pdfinfo -f 1 -l 3 "$work/o.pdf" | awk '/^Page.*size:/ {printf "%s%sx%s", sep, $4, $6; sep = " "}')"

# Two-sided with a title and a gutter: title, blank, puzzles from page 3, a blank so that the
# answers begin on a right-hand page, a blank to make the count even; page numbers on the outer
# edge; the gutter on the inner side.
"$maze" --two-sided --gutter 10 --title "T" --count 3 --book "$work/s.pdf" 6 6 2>/dev/null
check "two-sided: pages" 8 "$(pages "$work/s.pdf")"
for page in 2 6 8; do check "two-sided: page $page blank" "" "$(text_of_page "$work/s.pdf" $page)"; done
check "two-sided: puzzle 1 on page 3" "迷路 1 No. 1 · 6 × 6 3" "$(text_of_page "$work/s.pdf" 3)"
check "two-sided: answers on page 7" "答え 1（3ページ） 答え 2（4ページ） 答え 3（5ページ） 7" "$(text_of_page "$work/s.pdf" 7)"
margin=$(points_of_mm 15)
check "two-sided: right-hand page number at the outer edge" 1 \
  "$(awk -v x="$(word_across "$work/s.pdf" 3 3 | cut -d' ' -f2)" -v m="$margin" 'BEGIN {print (595.276 - m - x < 0.1)}')"
check "two-sided: left-hand page number at the outer edge" 1 \
  "$(awk -v x="$(word_across "$work/s.pdf" 4 4 | cut -d' ' -f1)" -v m="$margin" 'BEGIN {print (x - m < 0.1)}')"
read -r right_a right_b <<<"$(word_across "$work/s.pdf" 3 迷路)"
read -r left_a left_b <<<"$(word_across "$work/s.pdf" 4 迷路)"
check "two-sided: the gutter moves the right-hand page's content 10 mm" 1 \
  "$(awk -v d="$(awk "BEGIN {print ($right_a + $right_b - $left_a - $left_b) / 2}")" -v g="$(points_of_mm 10)" \
    'BEGIN {print (d - g < 0.1 && g - d < 0.1)}')"

# Worksheets: nine a page with a name line on the puzzle pages only.
"$maze" --name-line --per-page 9 --answers-per-page 9 --count 9 --book "$work/w.pdf" 8 8 2>/dev/null
check "name line: on the puzzle page" "名前 日付" "$(text_of_page "$work/w.pdf" 1 | cut -d' ' -f1-2)"
check "name line: not on the answers" 0 "$(text_of_page "$work/w.pdf" 2 | grep -c 名前)"
check "nine a page: pages and pictures" "2 18" "$(pages "$work/w.pdf") $(pdfimages -list "$work/w.pdf" | tail -n +3 | wc -l)"

# For the lower grades the book's own words are in hiragana: title page, headings, name line,
# answers and outline.
"$maze" --kana --name-line --title "はじめての めいろ" --count 2 --per-page 2 --book "$work/k.pdf" 8 8 2>/dev/null
check "kana: title page" "はじめての めいろ めいろ 2 もん 8 × 8 マス" "$(text_of_page "$work/k.pdf" 1)"
check "kana: puzzles" "なまえ ひづけ めいろ 1 めいろ 2 No. 1 · 8 × 8 No. 2 · 8 × 8 2" "$(text_of_page "$work/k.pdf" 2)"
check "kana: answers" "こたえ 1（2ページ） こたえ 2（2ページ） 3" "$(text_of_page "$work/k.pdf" 3)"
check "kana: outline" "はじめての めいろ:1 めいろ:2 こたえ:3" "$(qpdf --json "$work/k.pdf" |
  python3 -c 'import json, sys; print(" ".join("%s:%s" % (o["title"], o["destpageposfrom1"]) for o in json.load(sys.stdin)["outlines"]))')"

# A character the book's font lacks is taken from another installed font that has it (𠮷 from
# Debian's fonts-noto-cjk), embedded beside the book's own; the file stays sound.
"$maze" --title "𠮷野家の迷路" --author "𠮷田 花子" --book "$work/y.pdf" 6 6 >"$work/out" 2>&1
check "fallback font: a book, silently" 0 "$?$(cat "$work/out")"
check "fallback font: both fonts embedded" "IPAPGothic yes NotoSansCJKjp-Regular yes" \
  "$(pdffonts "$work/y.pdf" | awk 'NR > 2 {sub(/.*\+/, "", $1); print $1, $(NF - 4)}' | sort | xargs)"
check "fallback font: the title and the author" "𠮷野家の迷路 𠮷田 花子" \
  "$(pdfinfo "$work/y.pdf" | sed -n 's/^Title: *//p; s/^Author: *//p' | xargs)"
check "fallback font: sound to qpdf" 0 "$(qpdf --check "$work/y.pdf" >/dev/null 2>&1; echo $?)"
check "fallback font: renders without errors" "" "$(pdftoppm -r 20 -f 1 -l 1 "$work/y.pdf" 2>&1 >/dev/null)"

# The author, and an outline: the title page, 迷路 (the first puzzle page), 答え (the first answer
# page).
"$maze" --two-sided --title "迷路 第2集" --author "山田 花子" --count 3 --book "$work/m.pdf" 6 6 2>/dev/null
check "author" "山田 花子" "$(pdfinfo "$work/m.pdf" | sed -n 's/^Author: *//p')"
check "outline" "迷路 第2集:1 迷路:3 答え:7" "$(qpdf --json "$work/m.pdf" |
  python3 -c 'import json, sys; print(" ".join("%s:%s" % (o["title"], o["destpageposfrom1"]) for o in json.load(sys.stdin)["outlines"]))')"
check "outline: sound to qpdf" 0 "$(qpdf --check "$work/m.pdf" >/dev/null 2>&1; echo $?)"

# A book without answers: the puzzles alone, no 答え in its pages or its outline; a two-sided one
# still closes on a blank page.
# options | pages | outline | the text of the last page
while IFS='|' read -r options pages outline last; do
  # shellcheck disable=SC2086 # the options are words
  "$maze" $options --no-answers --count 3 --book "$work/a.pdf" 6 6 2>/dev/null
  check "no answers, $options: pages" "$pages" "$(pages "$work/a.pdf")"
  check "no answers, $options: no 答え" 0 "$(pdftotext "$work/a.pdf" - | grep -c 答え)"
  check "no answers, $options: outline" "$outline" "$(qpdf --json "$work/a.pdf" |
    python3 -c 'import json, sys; print(" ".join("%s:%s" % (o["title"], o["destpageposfrom1"]) for o in json.load(sys.stdin)["outlines"]))')"
  check "no answers, $options: last page" "$last" "$(text_of_page "$work/a.pdf" "$pages")"
  check "no answers, $options: sound to qpdf" 0 "$(qpdf --check "$work/a.pdf" >/dev/null 2>&1; echo $?)"
done <<'TABLE'
--per-page 1|3|迷路:1|迷路 3 No. 3 · 6 × 6 3
--per-page 2 --answers-per-page 9|2|迷路:1|迷路 3 No. 3 · 6 × 6 2
--two-sided --title 題|6|題:1 迷路:3|
TABLE

# Refused before any work, with the reason; nothing is written.
usage="(korvane-maze --help shows the usage)"
expect "per-page 3" 2 "" "korvane-maze: --per-page is 1, 2, 4, 6 or 9, not 3 $usage" -- --per-page 3 --book "$work/r.pdf" 7 7
expect "title without a book" 2 "" "korvane-maze: --title is for --book $usage" -- --title T 7 7
expect "no answers without a book" 2 "" "korvane-maze: --no-answers is for --book $usage" -- --no-answers 7 7
expect "margin without a book" 2 "" "korvane-maze: --margin is for --book $usage" -- --margin 10 7 7
expect "second pair without a book" 2 "" "korvane-maze: too many operands: 9 and 9 after COLUMNS and ROWS $usage" -- 7 7 9 9
expect "three sizes" 2 "" "korvane-maze: TO_COLUMNS and TO_ROWS are needed $usage" -- --book "$work/r.pdf" 7 7 9
expect "second pair above the limit" 2 "" "korvane-maze: 1025 x 1024 cells is too large*" -- --count 2 --book "$work/r.pdf" 7 7 1025 1024
expect "largest maze in the middle" 2 "" "korvane-maze: 1028 x 1028 cells is too large*" -- --count 3 --book "$work/r.pdf" 5 2050 2050 5
expect "progression's pictures too large" 2 "" "korvane-maze: 1024 x 1020 cells is too large for a book in GREENMAP: its 40-pixel tiles make pictures of at most 167772 cells*--design LINEMAP*" -- --count 2 --design GREENMAP --book "$work/r.pdf" 6 6 1024 1020
expect "pictures too large for the default design" 2 "" "korvane-maze: 1024 x 1024 cells is too large for a book in YELLOMAP: its 20-pixel tiles make pictures of at most 671088 cells (268435456 pixels); --design LINEMAP (15-pixel tiles) or smaller mazes would do $usage" -- --book "$work/r.pdf" 1024 1024
expect "margins too wide" 2 "" "korvane-maze: margins of 30 mm leave less than 50 mm of the paper's 100 mm width: a smaller --margin or a larger --paper is needed $usage" -- --paper 100x150mm --margin 30 --book "$work/r.pdf" 7 7
expect "no margin: no smaller one advised" 2 "" "korvane-maze: margins of 0 mm leave less than 50 mm of the paper's 40 mm width: a larger --paper is needed $usage" -- --paper 40x100mm --margin 0 --book "$work/r.pdf" 7 7
expect "paper without a unit" 2 "" "korvane-maze: --paper is a3, a4, a5, b4, b5, letter, WxHmm or WxHin, not 5x8 $usage" -- --paper 5x8 --book "$work/r.pdf" 7 7
expect "title no installed font can show" 2 "" "korvane-maze: --title: cannot show "$'\u0378'" (U+0378), "$'\u0379'" (U+0379) $usage" -- --title "迷路"$'\u0378\u0379\u0378' --book "$work/r.pdf" 7 7
# The title and the author are judged alike: controls, bidirectional overrides, bytes that are
# not UTF-8 (by their values), and spaces alone.
while IFS='|' read -r option value shown; do
  said=": cannot show $shown" && [[ -z $shown ]] && said=" is only spaces*"
  expect "$option ${shown:-of spaces}" 2 "" "korvane-maze: $option$said $usage" -- \
    "$option" "$(printf '%b' "$value")" --book "$work/r.pdf" 7 7
done <<'TABLE'
--title|a\tb|(U+0009)
--title|bad\xff\xfe|\\xFF\\xFE
--title|   |
--title|\u3000|
--author|a\x1b[2Jb|(U+001B)
--author|line\none|(U+000A)
--author|a\u202eb|(U+202E)
--author|\xff|\\xFF
--author| |
TABLE
expect "title too long for its page" 2 "" "korvane-maze: --title does not fit on its page even at 6 pt: a shorter title or a larger --paper $usage" -- --title "$(printf '迷%.0s' $(seq 34000))" --book "$work/r.pdf" 7 7
expect "title word wider than the page" 2 "" "korvane-maze: --title does not fit on its page even at 6 pt*" -- --title "$(printf 'M%.0s' $(seq 200))" --book "$work/r.pdf" 7 7
expect "answers' headings that cannot fit" 2 "" "korvane-maze: the headings of 9 answers a page do not fit their place even at 6 pt: fewer --answers-per-page, a larger --paper or a smaller --margin $usage" -- --paper 80x120mm --per-page 6 --answers-per-page 9 --count 10000 --book "$work/r.pdf" 6 6
expect "labels that cannot fit" 2 "" "korvane-maze: the headings of 9 puzzles a page do not fit their place even at 6 pt: fewer --per-page, a larger --paper or a smaller --margin $usage" -- --paper 80x120mm --per-page 9 --first 2000000 --count 9 --book "$work/r.pdf" 6 6
expect "slots lower than their headings" 2 "" "korvane-maze: the puzzles, 9 a page, would print 6.7 mm across, less than 10 mm: fewer --per-page, a larger --paper or a smaller --margin $usage" -- --paper 300x60mm --margin 5 --orientation landscape --name-line --per-page 9 --book "$work/r.pdf" 8 8
expect "specks nine a page" 2 "" "korvane-maze: the puzzles, 9 a page, would print 8.8 mm across, less than 10 mm: fewer --per-page, a larger --paper or a smaller --margin $usage" -- --paper 60x60mm --margin 5 --per-page 9 --count 9 --book "$work/r.pdf" 10 10
expect "specks of answers at no margin" 2 "" "korvane-maze: the answers, 9 a page, would print * mm across, less than 10 mm: fewer --answers-per-page or a larger --paper $usage" -- --paper 60x60mm --margin 0 --answers-per-page 9 --count 9 --book "$work/r.pdf" 10 10
check "refusals write nothing" "" "$(find "$work" -name 'r.pdf' -o -name '.r.pdf*')"

exit $((failures > 0))
