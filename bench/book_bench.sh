#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Books written by two korvane-maze programs side by side (say the last release and this build):
# CPU (user + system), peak resident memory, minor page faults and the file's size, the median
# of RUNS runs (3 by default), as a Markdown table.
#
#   book_bench.sh BEFORE AFTER           books of 100 and 1000 puzzles of 20 x 14 on 6x9in
#   book_bench.sh BEFORE AFTER papers    a book of one 6 x 6 maze on large papers
#
# A program named "-" is left out (its column empty): a run that would take too long.
set -u
before=$1 after=$2 which=${3:-books}
runs=${RUNS:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "cpu peak_MB faults size_MB" of the median run by CPU, or "-" when the program is left out.
measure() {  # measure PROGRAM ARGS...
  local program=$1
  shift
  [[ $program == - ]] && { echo "- - - -"; return; }
  for ((r = 0; r < runs; r++)); do
    /usr/bin/time -f '%U %S %M %R' -o "$work/time" "$program" "$@" --book "$work/b.pdf" \
      >/dev/null 2>"$work/err" || { echo "failed: $(cat "$work/err")" >&2; echo "- - - -"; return; }
    read -r user sys peak faults <"$work/time"
    awk -v u="$user" -v s="$sys" -v p="$peak" -v f="$faults" -v b="$(stat -c %s "$work/b.pdf")" \
      'BEGIN {printf "%.2f %.1f %d %.2f\n", u + s, p / 1024, f, b / 1048576}'
  done | sort -n | awk -v n="$runs" 'NR == int((n + 1) / 2)'
}

row() {  # row LABEL ARGS...
  local label=$1
  shift
  read -r c1 m1 f1 s1 <<<"$(measure "$before" "$@")"
  read -r c2 m2 f2 s2 <<<"$(measure "$after" "$@")"
  echo "| $label | $c1 | $c2 | $m1 | $m2 | $f1 | $f2 | $s1 | $s2 |"
}

echo "| book | CPU s before | after | peak MB before | after | page faults before | after | file MB before | after |"
echo "|---|---|---|---|---|---|---|---|---|"
if [[ $which == papers ]]; then
  for paper in 841x1189mm 2000x2000mm 5080x5080mm; do
    row "$paper, one 6 x 6 maze" --paper "$paper" 6 6
  done
  exit
fi
for design in YELLOMAP CASLEMAP BLACKMAP; do
  for per in 1 6; do
    for count in 100 1000; do
      row "$count $design, $per a page" --design "$design" --paper 6x9in --per-page "$per" \
        --count "$count" 20 14
    done
  done
done
row "200 CASLEMAP of 30 x 20, 4 answers a page" --design CASLEMAP --answers-per-page 4 \
  --count 200 30 20
