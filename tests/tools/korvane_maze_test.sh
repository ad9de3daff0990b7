#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# korvane-maze as a user runs it: a table of command lines with their exit status, standard
# output and standard error; then the files it writes (pictures, books, exported designs),
# refused outputs, and full disks.
set -u
maze=$1
work=$(mktemp -d)
# Its words are chosen by the locale: English unless a row asks for another.
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=C.UTF-8
trap 'umount "$work/full" 2>/dev/null; rm -rf "$work"' EXIT
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/command_table.sh"

maze5=$'20 14 2 9 7\n15 9 14 16 12\n8 16 14 6 15\n9 6 9 14 6\n8 2 8 14 21'
maze6x5=$'20 14 7 9 14 7\n15 9 16 16 14 6\n8 12 8 16 14 7\n9 17 7 4 9 12\n4 4 8 14 6 22'
solved5=$'51 14 2 27 25\n41 9 14 43 36\n26 42 40 24 41\n9 6 27 40 24\n8 2 26 40 52'
warnings=$'korvane-maze: 横幅が小さすぎます\nkorvane-maze: 縦幅が小さすぎます'
# The built-in designs with their bits per pixel, read from the rows of the designs table as the
# compiler reads them; the messages list them in its order.
designs=()
declare -A bits=()
while read -r name depth; do
  designs+=("$name")
  bits[$name]=$depth
done < <(printf '%s\n' '#define BUILT_IN_DESIGN(name, edge, item, handler, caption, art, bits, ...) name bits' \
  '#include "base/built_in_designs.def"' | cpp -P -I "$(dirname "$0")/../.." -)
printf -v names '%s, ' "${designs[@]}"
names=${names%, }
usage="(korvane-maze --help shows the usage)"

printf 'これはビットマップではありません' >"$work/text.bmp"
convert -size 100x100 xc:white "BMP3:$work/square.bmp"
convert -size 6x10 xc:white "BMP3:$work/tiny.bmp"
mkdir "$work/dir.png"
mkfifo "$work/pipe.png"  # a refusal never aims at a real device
touch "$work/plain"

# name | status | stdout | stderr | arguments
expect "help" 0 "usage: korvane-maze *--book FILE.pdf*" "" -- --help
expect "-h" 0 "usage: korvane-maze *" "" -- -h
expect "help wins over the rest" 0 "usage: *" "" -- 7 --bogus --help
expect "version" 0 "korvane-maze [0-9]*.[0-9]*.[0-9]*" "" -- --version
expect "trace 5x5" 0 $'steps: 7 draws: 2 31 23 10 0 2\n'"$maze5" "$warnings" -- --trace 5 5
expect "6x5" 0 "$maze6x5" "korvane-maze: 縦幅が小さすぎます" -- 6 5
expect "solve 5x5" 0 "$solved5" "$warnings" -- --solve 5 5
expect "options after --" 0 "$maze6x5" "korvane-maze: 縦幅が小さすぎます" -- -- 6 5
expect "--count=2" 0 "$maze6x5"$'\n\n*' "korvane-maze: 縦幅が小さすぎます" -- --count=2 6 5
expect "--design=NAME" 0 "$maze6x5" "korvane-maze: 縦幅が小さすぎます" -- --design=BLACKMAP 6 5
expect "missing size" 2 "" "korvane-maze: COLUMNS and ROWS are needed $usage" -- 7
expect "count 0" 2 "" "korvane-maze: --count needs a whole number from 1 to 2147483647, not 0 $usage" -- --count 0 7 7
expect "count not a number" 2 "" "korvane-maze: --count needs *" -- --count=x 7 7
expect "count without value" 2 "" "korvane-maze: --count needs a value $usage" -- 7 7 --count
expect "unknown option" 2 "" "korvane-maze: unknown option --bogus $usage" -- --bogus 7 7
for value in yes true false; do
  expect "flag with the value $value" 2 "" "korvane-maze: --trace takes no value $usage" -- --trace=$value 7 7
done
expect "three dashes: an unknown option" 2 "" "korvane-maze: unknown option ---count $usage" -- ---count 2 7 7
expect "three dashes in a title's value" 2 "" "korvane-maze: --paper is for --book $usage" -- --title ---count --paper a4 7 7
for option in --first --count; do
  expect "$option past the largest int" 2 "" "korvane-maze: $option needs a whole number from 1 to 2147483647, not 2147483648 $usage" -- $option 2147483648 7 7
done
expect "size not a number" 2 "" "korvane-maze: COLUMNS and ROWS must be whole numbers, not 7x $usage" -- 7x 7
expect "size too large for int" 2 "" "korvane-maze: 99999999999 is too large: a maze has at most 1048576 cells $usage" -- 99999999999 5
expect "above the size policy" 2 "" "korvane-maze: 1025 x 1024 cells is too large: a maze has at most 1048576 cells $usage" -- 1025 1024
expect "small side counts as 5" 2 "" "korvane-maze: 209716 x 5 cells is too large*" -- 209716 1
expect "paper without a book" 2 "" "korvane-maze: --paper is for --book $usage" -- --paper a4 7 7
expect "unknown paper" 2 "" "korvane-maze: --paper is a3, a4, a5, b4, b5, letter, WxHmm or WxHin, not a6 $usage" -- --paper a6 --book "$work/b.pdf" 7 7
expect "book with solve" 2 "" "korvane-maze: --book cannot be combined with *" -- --solve --book "$work/b.pdf" 7 7
expect "sizes after -- are operands, --help too" 2 "" "korvane-maze: COLUMNS and ROWS must be whole numbers, not --help $usage" -- -- 6 --help
expect "too many operands" 2 "" "korvane-maze: too many operands: 7 after COLUMNS and ROWS $usage" -- 6 6 7
expect "picture named only .png" 2 "" "korvane-maze: --picture .png names no file: a name is needed before .png $usage" -- --picture .png 6 6
expect "picture named as a folder's entry" 1 "" "korvane-maze: cannot write $work/m.png/.: No such file or directory" -- --picture "$work/m.png/." 6 6
for other in "--picture $work/m.png" "--book $work/b.pdf" "--count 2" --solve --trace "--design CASLEMAP"; do
  # shellcheck disable=SC2086
  expect "export with ${other%% *}" 2 "" "korvane-maze: --export-design cannot be combined with ${other%% *} $usage" -- --export-design LINEMAP "$work/l.bmp" $other
done
expect "export with sizes" 2 "" "korvane-maze: --export-design takes no sizes $usage" -- --export-design LINEMAP "$work/l.bmp" 7 7
expect "unknown design, no picture" 1 "" "korvane-maze: no design YELLOWMAP: choose one of $names, or a .bmp file" -- --design YELLOWMAP 6 6
expect "refused sheet, no picture" 1 "" "korvane-maze: a design is a .bmp file of 10 rows of 6 square tiles" -- --design "$work/square.bmp" 6 6
expect "sheet too small to use" 1 "" "korvane-maze: $work/tiny.bmp is too small to be a design: 10 pixels high, and a design is at least 20 (ten tiles of 2 pixels)" -- --design "$work/tiny.bmp" 6 5
expect "design not a bitmap" 1 "" "korvane-maze: $work/text.bmp: not a Windows bitmap file" -- --design "$work/text.bmp" 6 6
expect "picture in a missing folder" 1 "" "korvane-maze: cannot write $work/none/m.png: No such file or directory" -- --picture "$work/none/m.png" 6 6
expect "picture onto a directory" 1 "" "korvane-maze: cannot write $work/dir.png: Is a directory" -- --picture "$work/dir.png" 6 6
expect "picture named with a /, its folder missing" 1 "" "korvane-maze: cannot write $work/out/x.png/: a file's name cannot end in /" -- --picture "$work/out/x.png/" 6 6
expect "picture below a file" 1 "" "korvane-maze: cannot write $work/plain/m.png: Not a directory" -- --picture "$work/plain/m.png" 6 6
expect "picture of an unknown type" 2 "" "korvane-maze: --picture $work/m.gif: the name must end in .png or .bmp $usage" -- --picture "$work/m.gif" 6 6
expect "picture onto a pipe" 1 "" "korvane-maze: cannot write $work/pipe.png: not a regular file" -- --picture "$work/pipe.png" 6 6
expect "picture too large" 1 "" "korvane-maze: a picture of 40960 x 40800 pixels is too large: at most 268435456 pixels" -- --design GREENMAP --picture "$work/big.png" 1024 1020
expect "picture too large once 4 columns are 5" 1 "" "korvane-maze: a picture of 200 x 1342200 pixels is too large: at most 268435456 pixels" -- --design GREENMAP --picture "$work/big.png" 4 33555
expect "book of another type" 2 "" "korvane-maze: --book $work/b.png: the name must end in .pdf $usage" -- --book "$work/b.png" 6 6
expect "book in a missing folder" 1 "" "korvane-maze: cannot write $work/none/b.pdf: No such file or directory" -- --book "$work/none/b.pdf" 6 6
expect "export of an unknown design" 1 "" "korvane-maze: no built-in design NOMAP (there are $names)" -- --export-design NOMAP "$work/n.bmp"
expect "export of an unknown type" 2 "" "korvane-maze: --export-design $work/n.jpg: the name must end in .bmp or .png $usage" -- --export-design LINEMAP "$work/n.jpg"
expect "empty --count= value" 2 "" "korvane-maze: --count needs a value $usage" -- --count= 6 6 6
expect "empty --title= value" 2 "" "korvane-maze: --title needs a value $usage" -- --title= --book "$work/b.pdf" 8 8 8
expect "empty --first= value" 2 "" "korvane-maze: --first needs a value $usage" -- --first= 2 6 6
expect "empty --design= value" 2 "" "korvane-maze: --design needs a value $usage" -- --design= 6 6
expect "flag with an empty value" 2 "" "korvane-maze: --two-sided takes no value $usage" -- --two-sided= --book "$work/b.pdf" 6 6
expect "first 0" 2 "" "korvane-maze: --first needs a whole number from 1 to 2147483647, not 0 $usage" -- --first 0 6 6
expect "first past the last number" 2 "" "korvane-maze: --first 2147483647 and --count 2 go past maze 2147483647 $usage" -- --first 2147483647 --count 2 6 6
# Work nobody would wait for is refused before it begins, with its estimate and the limit.
expect "a skip of hours" 2 "" "korvane-maze: --first 2147483647 would first build the 2147483646 mazes before it, about 18 hours: at 10 x 10 cells --first goes up to 2000001 $usage" -- --first 2147483647 10 10
expect "a skip of hours in a book, built twice" 2 "" "korvane-maze: --first 1000000 would first build the 999999 mazes before it, about 100 minutes: at 100 x 100 cells --first goes up to 10001 in a book $usage" -- --first 1000000 --book "$work/b.pdf" 100 100
expect "a book of 100000 mazes" 2 "" "korvane-maze: a book of 100000 mazes would take about 9 hours, and at most an hour's work is begun: a smaller --count, or the book in parts with --first $usage" -- --count 100000 --book "$work/b.pdf" 10 10
# A progression builds the mazes before each new size again: those skips are part of the estimate.
expect "the longest progression" 2 "" "korvane-maze: a book of 2147483647 mazes would take about 8291 days*" -- --count 2147483647 --book "$work/b.pdf" 10 10 20 20
expect "export with --first" 2 "" "korvane-maze: --export-design cannot be combined with --first $usage" -- --export-design LINEMAP "$work/l.bmp" --first 2
expect "two-sided without a book" 2 "" "korvane-maze: --two-sided is for --book $usage" -- --two-sided 6 6
expect "unknown orientation" 2 "" "korvane-maze: --orientation is portrait or landscape, not sideways $usage" -- --orientation sideways --book "$work/b.pdf" 6 6
expect "per page 5" 2 "" "korvane-maze: --per-page is 1, 2, 4, 6 or 9, not 5 $usage" -- --per-page 5 --book "$work/b.pdf" 6 6
expect "negative gutter" 2 "" "korvane-maze: --gutter needs millimetres, 0 or more, not -1 $usage" -- --gutter -1 --book "$work/b.pdf" 6 6
expect "paper side of 0" 2 "" "korvane-maze: --paper needs each side above 0 mm, not 0x100mm $usage" -- --paper 0x100mm --book "$work/b.pdf" 6 6
expect "paper side above 5080 mm" 2 "" "korvane-maze: --paper needs each side at most 5080 mm, not 5081x100mm $usage" -- --paper 5081x100mm --book "$work/b.pdf" 6 6
# Millimetres as written by hand, and only what can be made smaller advised.
expect "no margins, still too little" 2 "" "korvane-maze: margins of 0 mm leave less than 50 mm of the paper's 40 mm width: a larger --paper is needed $usage" -- --margin 0 --paper 40x100mm --book "$work/b.pdf" 6 6
expect "no margins, a gutter" 2 "" "korvane-maze: margins of 0 mm and a gutter of 10 mm leave less than 50 mm of the paper's 55.5 mm width: a smaller --gutter or a larger --paper is needed $usage" -- --margin 0 --gutter 10 --paper 55.5x100mm --book "$work/b.pdf" 6 6
expect "a margin of -0" 2 "" "korvane-maze: margins of 0 mm leave less than 50 mm*" -- --margin -0 --paper 40x100mm --book "$work/b.pdf" 6 6
expect "a margin of 10^-25 written out" 2 "" "korvane-maze: margins of 0 mm leave less than 50 mm*" -- --margin 0.0000000000000000000000001 --paper 40x100mm --book "$work/b.pdf" 6 6
expect "margins leave too little" 2 "" "korvane-maze: margins of 15 mm leave less than 50 mm of the paper's 60 mm width: a smaller --margin or a larger --paper is needed $usage" -- --paper 300x60mm --book "$work/b.pdf" 6 6
expect "gutter leaves too little" 2 "" "korvane-maze: margins of 15 mm and a gutter of 131 mm leave less than 50 mm of the paper's 210 mm width: a smaller --margin or --gutter, or a larger --paper is needed $usage" -- --paper A4 --gutter 131 --book "$work/b.pdf" 6 6
expect "50000 extra operands" 2 "" "korvane-maze: too many operands: 50000 after COLUMNS and ROWS (1, 2, 3, 4, 5 and 49995 more) $usage" -- 6 6 $(seq 50000)
# Names and titles come from the user: their control characters are shown by their codes (the
# patterns escape [ and \).
expect "terminal escapes in a design's name" 1 "" "korvane-maze: no design U+001B\[2JU+001B]0;pwnedU+0007: choose one of $names, or a .bmp file" -- --design $'\e[2J\e]0;pwned\a' 6 6
expect "a bidirectional override in a design's name" 1 "" "korvane-maze: no design abU+202Ecd: choose one of $names, or a .bmp file" -- --design $'ab\xe2\x80\xaecd' 6 6
expect "a C1 control and a stray byte in a file's name" 1 "" "korvane-maze: cannot write $work/none/U+009Bx\\\\xFF.png: No such file or directory" -- --picture "$work/none/"$'\xc2\x9bx\xff.png' 6 6
expect "a bidirectional override in a title" 2 "" "korvane-maze: --title: cannot show (U+202E) (korvane-maze --help shows the usage)" -- --title $'\xe2\x80\xaeabc' --book "$work/t.pdf" 6 6
# A Japanese user reads Japanese, every message from one catalogue; the locale's variables in
# their order of precedence. The locale is made here where the system lacks it.
if ! locale -a 2>/dev/null | grep -qi '^ja_JP.utf-\?8$' && mkdir "$work/.locales" &&
  localedef -i ja_JP -f UTF-8 "$work/.locales/ja_JP.UTF-8" >/dev/null 2>&1; then
  export LOCPATH="$work/.locales"
fi
ja="（使い方は korvane-maze --help で表示されます）"
LANG=ja_JP.UTF-8 expect "a usage error in Japanese" 2 "" "korvane-maze: --count には 1 から 2147483647 までの整数を指定してください（0 ではなく）$ja" -- --count 0 6 6
LC_MESSAGES=ja_JP.UTF-8 expect "LC_MESSAGES over LANG" 2 "" "korvane-maze: 不明なオプション --bogus$ja" -- --bogus 6 6
LANG=ja_JP.UTF-8 LC_ALL=C expect "LC_ALL over the rest" 2 "" "korvane-maze: unknown option --bogus $usage" -- --bogus 6 6
LANG=de_DE.UTF-8 expect "a language without a catalogue: English" 2 "" "korvane-maze: unknown option --bogus $usage" -- --bogus 6 6
LANG=ja_JP.UTF-8 expect "a design's file in Japanese" 1 "" "korvane-maze: $work/text.bmp: Windows ビットマップファイルではありません。" -- --design "$work/text.bmp" 6 6
LANG=ja_JP.UTF-8 expect "a refused sheet in Japanese" 1 "" "korvane-maze: 迷路のデザインには１０×６のブロックからなるBmpファイルを指定する必要があります。" -- --design "$work/square.bmp" 6 6
LANG=ja_JP.UTF-8 expect "a book's refusal in Japanese" 2 "" "korvane-maze: 0 mm の余白では、用紙の幅 40 mm のうち 50 mm も残りません: もっと大きい --paper が必要です$ja" -- --margin 0 --paper 40x100mm --book "$work/b.pdf" 6 6
LANG=ja_JP.UTF-8 expect "an estimate in Japanese" 2 "" "korvane-maze: 100000 問のブックには約 9 時間かかります。*" -- --count 100000 --book "$work/b.pdf" 10 10
LANG=ja_JP.UTF-8 expect "the writer's reason in Japanese" 1 "" "korvane-maze: $work/out/x.png/ に書き込めません: ファイル名は / で終われません" -- --picture "$work/out/x.png/" 6 6
LANG=ja_JP.UTF-8 expect "the system's reason in Japanese" 1 "" "korvane-maze: $work/none/m.png に書き込めません: そのようなファイルやディレクトリはありません" -- --picture "$work/none/m.png" 6 6
LANG=ja_JP.UTF-8 expect "help in Japanese" 0 "使い方: korvane-maze *  --solve            出力の前にスタートからゴールまでの道に印を付ける*" "" -- --help
check "refused outputs leave no files" "dir.png pipe.png plain square.bmp stderr text.bmp tiny.bmp" "$(ls "$work" | xargs)"
check "the pipe is still a pipe" p "$(stat -c %A "$work/pipe.png" | head -c 1)"

# A usage error comes before any work: the old book stays as it was.
echo "old content" >"$work/old.pdf"
for refused in "--count=" "--first=" "--paper 0x100mm" "--paper 300x60mm" "--gutter 200" "--title="; do
  # shellcheck disable=SC2086
  "$maze" $refused --book "$work/old.pdf" 6 6 2>/dev/null
  check "$refused: usage error" 2 $?
  check "$refused: old book kept" "old content" "$(cat "$work/old.pdf")"
done
rm "$work/old.pdf"

# --first K --count N: mazes K to K+N-1 of --count K+N-1, as codes and as the last picture.
check "first 11 count 10: mazes 11 to 20 of 20" \
  "$("$maze" --count 20 12 8 2>/dev/null | awk 'BEGIN { RS = ""; ORS = "\n\n" } NR > 10')" \
  "$("$maze" --first 11 --count 10 12 8 2>/dev/null)"
"$maze" --first 3 --count 2 --design LINEMAP --picture "$work/first3.png" 9 7 >/dev/null 2>&1
"$maze" --count 4 --design LINEMAP --picture "$work/count4.png" 9 7 >/dev/null 2>&1
same_pixels "first 3 count 2: the picture of maze 4" "$work/count4.png" "$work/first3.png"

# A book from --first K holds the same mazes, in a progression too (the skipped ones at its first
# size); paper names in any case.
"$maze" --first 3 --count 2 --design LINEMAP --paper A4 --answers-per-page 1 \
  --book "$work/first.pdf" 9 7 2>/dev/null
check "book from maze 3: A4 in capitals" 1 "$(pdfinfo "$work/first.pdf" | grep -c "Page size:.*(A4)")"
for k in 3 4; do
  "$maze" --count $k --design LINEMAP --picture "$work/puzzle$k.png" 9 7 >/dev/null 2>&1
  "$maze" --count $k --solve --design LINEMAP --picture "$work/answer$k.png" 9 7 >/dev/null 2>&1
  page_picture "$work/first.pdf" $((k - 2)) 135x105 "$work/first-puzzle.png"
  page_picture "$work/first.pdf" "$k" 135x105 "$work/first-answer.png"
  same_pixels "book from maze 3: puzzle $k" "$work/puzzle$k.png" "$work/first-puzzle.png"
  same_pixels "book from maze 3: answer $k" "$work/answer$k.png" "$work/first-answer.png"
done
"$maze" --first 3 --count 2 --design LINEMAP --book "$work/grow.pdf" 9 7 20 14 2>/dev/null
page_picture "$work/grow.pdf" 1 135x105 "$work/grow-first.png"
same_pixels "progression from maze 3: its first puzzle" "$work/puzzle3.png" "$work/grow-first.png"

# Work that takes a few seconds shows its progress on a terminal (a pseudo-terminal here), and
# nothing where standard error is a file.
for run in "--count 9 --book $work/slow.pdf 10 10:writing the book" \
  "--first 80000 --picture $work/slow.png 10 10:building the mazes"; do
  script -qec "$maze ${run%%:*} >/dev/null" /dev/null >"$work/typescript" 2>&1
  check "progress on a terminal: ${run##*:}" 1 "$(grep -c "korvane-maze: ${run##*:} 0%.*100%" "$work/typescript")"
  check "progress on a terminal: the line erased" 1 "$(grep -c $'100%\r\e\[K' "$work/typescript")"
  # shellcheck disable=SC2086
  "$maze" ${run%%:*} >/dev/null 2>"$work/typescript"
  check "no progress in a file: ${run##*:}" "" "$(cat "$work/typescript")"
done
# A message during the work starts on a line of its own, the progress line erased before it.
script -qec "$maze --count 9 --book $work/slow.pdf 5 5 >/dev/null" /dev/null >"$work/typescript" 2>&1
check "progress on a terminal: a warning on a clean line" 1 \
  "$(grep -c $'%\r\e\\[Kkorvane-maze: 横幅が小さすぎます' "$work/typescript")"
rm -f "$work/slow.pdf" "$work/slow.png" "$work/typescript"

# Not writable: a folder of root's, tried by nobody when the tests run as root.
mkdir "$work/locked" && chmod 755 "$work" && chmod 555 "$work/locked"
as_user=()
if [[ $(id -u) == 0 ]]; then as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups); fi
if "${as_user[@]}" test -x "$maze"; then
  err=$("${as_user[@]}" "$maze" --picture "$work/locked/m.png" 6 6 2>&1 >/dev/null)
  check "picture in a folder that is not writable" \
    "korvane-maze: cannot write $work/locked/m.png: the folder $work/locked may not be written" "$err"
else
  echo "skip: nobody cannot run $maze"
fi

# Standard output that cannot be written.
err=$("$maze" 6 6 2>&1 >/dev/full); status=$?
check "stdout full: status" 1 "$status"
check "stdout full: message" "korvane-maze: write error on standard output: No space left on device" "$err"
"$maze" --help >/dev/full 2>/dev/null; check "help onto a full stdout fails" 1 $?

# Two mazes on one grid: the second continues the random sequence, separated by an empty line.
two=$("$maze" --count 2 6 5 2>/dev/null)
check "count 2 keeps the first" "$maze6x5" "$(echo "$two" | head -5)"
check "count 2 lines" "11" "$(echo "$two" | wc -l)"

# Pictures keep a palette sheet's palette and depth, as PNG and as BMP, with the same colours:
# each built-in design, with its bits per pixel.
for design in "${designs[@]}"; do
  "$maze" --solve --design "$design" --picture "$work/$design.png" 9 7 >/dev/null
  "$maze" --solve --design "$design" --picture "$work/$design.bmp" 9 7 >/dev/null
  check "$design png keeps its depth" 1 \
    "$(file "$work/$design.png" | grep -c "${bits[$design]}-bit colormap")"
  check "$design bmp keeps its depth" 1 "$(file "$work/$design.bmp" | grep -c "x ${bits[$design]}, ")"
  same_pixels "$design png and bmp agree" "$work/$design.png" "$work/$design.bmp"
  "$maze" --export-design "$design" "$work/export-$design.bmp"
  "$maze" --solve --design "$work/export-$design.bmp" --picture "$work/own-$design.png" 9 7 >/dev/null
  same_pixels "$design exported draws the same" "$work/$design.png" "$work/own-$design.png"
done
convert "$work/export-GREENMAP.bmp" -type TrueColor "BMP3:$work/direct.bmp"
"$maze" --solve --design "$work/direct.bmp" --picture "$work/direct.png" 9 7 >/dev/null
check "direct-colour sheet gives an RGB png" 1 "$(file "$work/direct.png" | grep -c "8-bit/color RGB")"
same_pixels "direct-colour sheet draws the same" "$work/GREENMAP.png" "$work/direct.png"

# Books: puzzles, then answers; each page's image is the maze's picture, pixel for pixel.
"$maze" --count 3 --design LINEMAP --answers-per-page 1 --book "$work/book.pdf" 12 7 >"$work/stdout" 2>"$work/stderr"
check "book: exit status" 0 $?
check "book: nothing printed" "" "$(cat "$work/stdout" "$work/stderr")"
check "book: pages" "Pages:           6" "$(pdfinfo "$work/book.pdf" | grep Pages:)"
check "book: A4 landscape for a wide maze" "Page size:       841.89 x 595.276 pts (A4)" \
  "$(pdfinfo "$work/book.pdf" | grep "Page size:")"
pdfimages -list "$work/book.pdf" | tail -n +3 >"$work/images"
# Each picture is enlarged by whole blocks to print at 300 ppi, in bands of whole rows.
check "book: a picture a page" "1 2 3 4 5 6" "$(awk '{print $1}' "$work/images" | uniq | xargs)"
check "book: pictures at whole blocks of their own width" 1 \
  "$(awk '{print ($4 % 180 == 0 && $4 / 180 > 1 && $13 >= 300)}' "$work/images" | sort -u)"
check "book: no interpolation" "no" "$(awk '{print $10}' "$work/images" | sort -u)"
check "book: heading font embedded" 1 "$(pdffonts "$work/book.pdf" | grep -c "^[A-Z]\{6\}+IPAPGothic .* yes ")"
for k in 1 2 3; do
  "$maze" --count $k --design LINEMAP --picture "$work/puzzle$k.png" 12 7 >/dev/null
  "$maze" --count $k --solve --design LINEMAP --picture "$work/answer$k.png" 12 7 >/dev/null
  page_picture "$work/book.pdf" "$k" 180x105 "$work/page-puzzle.png"
  page_picture "$work/book.pdf" $((k + 3)) 180x105 "$work/page-answer.png"
  same_pixels "book: puzzle $k" "$work/puzzle$k.png" "$work/page-puzzle.png"
  same_pixels "book: answer $k" "$work/answer$k.png" "$work/page-answer.png"
  check "book: heading of page $k" "迷路 $k" "$(pdftotext -f $k -l $k "$work/book.pdf" - | head -1)"
  check "book: heading of page $((k + 3))" "答え $k（$kページ）" \
    "$(pdftotext -f $((k + 3)) -l $((k + 3)) "$work/book.pdf" - | head -1)"
done
# The heading is drawn: the band above the picture has dark pixels, and they differ between a
# puzzle and its answer.
pdftoppm -r 40 -f 1 -l 1 -png "$work/book.pdf" "$work/shown"
pdftoppm -r 40 -f 4 -l 4 -png "$work/book.pdf" "$work/shown"
for k in 1 4; do convert "$work/shown-$k.png" -crop 100%x12%+0+0 +repage "$work/band-$k.png"; done
dark() { convert "$1" -threshold 50% -format "%[fx:mean<1]" info:; }
check "book: heading band of a puzzle is drawn" 1 "$(dark "$work/band-1.png")"
check "book: heading band of an answer is drawn" 1 "$(dark "$work/band-4.png")"
differ=$(compare -metric AE "$work/band-1.png" "$work/band-4.png" null: 2>&1)
check "book: puzzle and answer headings differ" 1 "$((${differ%% *} > 0))"

# Without the heading font no book is begun.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/no-fonts.conf"
err=$(FONTCONFIG_FILE="$work/no-fonts.conf" "$maze" --book "$work/nofont.pdf" 6 6 2>&1)
check "book without its font: status" 1 $?
check "book without its font: message" "korvane-maze: cannot write $work/nofont.pdf: the font IPAPGothic is not installed (Debian package fonts-ipafont-gothic)" "$err"
check "book without its font: no file" "" "$(ls "$work" | grep nofont)"

# fontconfig's own complaints about a broken configuration come with the program's name too.
printf '<fontconfig><bogus></fontconfig>' >"$work/broken.conf"
err=$(FONTCONFIG_FILE="$work/broken.conf" "$maze" --book "$work/broken.pdf" 6 6 2>&1 >/dev/null)
check "fontconfig's messages: some" 1 "$((${#err} > 0))"
check "fontconfig's messages: every line prefixed" "" "$(grep -v '^korvane-maze: ' <<<"$err")"
rm -f "$work/broken.pdf"

"$maze" --paper letter --book "$work/one.pdf" 6 9 2>/dev/null
check "one-maze book: pages" "Pages:           2" "$(pdfinfo "$work/one.pdf" | grep Pages:)"
check "one-maze book: letter portrait for a tall maze" "Page size:       612 x 792 pts (letter)" \
  "$(pdfinfo "$work/one.pdf" | grep "Page size:")"

# Full disks: a small tmpfs where mounting is allowed, else a file-size limit. Nothing half
# written stays, an existing file keeps its content, and the message names the reason.
mkdir "$work/full"
if mount -t tmpfs -o size=256k tmpfs "$work/full" 2>/dev/null; then
  head -c 240000 /dev/zero >"$work/full/filler"  # about 16 KB left
  limit=()
  reason="No space left on device"
else
  echo "note: mount not permitted; a file-size limit stands in for a full disk"
  limit=(ulimit -f 16)
  reason="File too large"
fi
for target in picture.png picture.bmp book.pdf design.bmp; do
  case $target in
    picture.*) args=(--design GREENMAP --picture "$work/full/$target" 40 40) ;;
    book.pdf) args=(--count 4 --design GREENMAP --book "$work/full/$target" 40 40) ;;
    design.bmp) args=(--export-design GREENMAP "$work/full/$target") ;;
  esac
  echo "old content" >"$work/full/$target"
  before=$(ls -A "$work/full")
  err=$( (trap '' XFSZ; "${limit[@]}"; "$maze" "${args[@]}") 2>&1 >/dev/null)
  status=$?
  check "full disk, $target: status" 1 "$status"
  check "full disk, $target: message" "korvane-maze: cannot write $work/full/$target: $reason" "$err"
  check "full disk, $target: old content kept" "old content" "$(cat "$work/full/$target")"
  check "full disk, $target: no half file" "$before" "$(ls -A "$work/full")"
  rm -f "$work/full/$target"
done

# A book needs more descriptors than codes (Qt's plugin, fontconfig, the writer): with a few more
# than codes need, the codes are printed and the book is refused for the limit, before the work.
# Descriptors handed down (ctest leaves some open) are closed first; bash's own (255) is closed
# on exec.
close_handed_down() {  # in a subshell: descriptors above 2 closed
  local fd
  for fd in "/proc/$BASHPID/fd/"*; do
    fd=${fd##*/}
    if ((fd > 2 && fd != 255)); then eval "exec $fd>&-"; fi
  done
}
echo "old" >"$work/few.pdf"
for n in 8 12; do
  out=$( (close_handed_down
  ulimit -n $n
  "$maze" 8 8 >/dev/null && echo codes
  "$maze" --book "$work/few.pdf" 8 8 2>&1; echo "status $?") 2>&1)
  check "ulimit -n $n: codes, and the book refused" "codes
korvane-maze: cannot write $work/few.pdf: Too many open files
status 1" "$out"
  check "ulimit -n $n: the old book kept" old "$(cat "$work/few.pdf")"
done
# Ten free besides 0 to 2 are enough: the check asks for no more than a book needs.
out=$( (close_handed_down
ulimit -n 13
"$maze" --book "$work/few.pdf" 8 8 2>&1; echo "status $?") 2>&1)
check "ulimit -n 13: the book made" "status 0" "$out"
check "ulimit -n 13: a book in place" 1 "$(pdfinfo "$work/few.pdf" 2>/dev/null | grep -c Pages:)"

exit $((failures > 0))
