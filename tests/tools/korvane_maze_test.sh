#!/usr/bin/env bash
# korvane-maze as a user runs it: exact outputs of the worked examples, messages and exit codes.
set -u
maze=$1
failures=0
check() {  # check NAME EXPECTED ACTUAL
  if [[ "$2" != "$3" ]]; then
    echo "FAIL: $1"; diff <(echo "$2") <(echo "$3"); failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}

check "trace 5x5" "steps: 7 draws: 2 31 23 10 0 2
20 14 2 9 7
15 9 14 16 12
8 16 14 6 15
9 6 9 14 6
8 2 8 14 21" "$("$maze" --trace 5 5 2>/dev/null)"

check "6x5" "20 14 7 9 14 7
15 9 16 16 14 6
8 12 8 16 14 7
9 17 7 4 9 12
4 4 8 14 6 22" "$("$maze" 6 5 2>/dev/null)"

check "solve 5x5" "51 14 2 27 25
41 9 14 43 36
26 42 40 24 41
9 6 27 40 24
8 2 26 40 52" "$("$maze" --solve 5 5 2>/dev/null)"

check "size warnings go to standard error" "横幅が小さすぎます
縦幅が小さすぎます" "$("$maze" 5 5 2>&1 >/dev/null)"

# Two mazes on one grid: the second continues the random sequence, separated by an empty line.
two=$("$maze" --count 2 6 5 2>/dev/null)
check "count 2 keeps the first" "$("$maze" 6 5 2>/dev/null)" "$(echo "$two" | head -5)"
check "count 2 separator" "" "$(echo "$two" | sed -n 6p)"
check "count 2 lines" "11" "$(echo "$two" | wc -l)"

"$maze" 7 >/dev/null 2>&1; check "missing size exits 2" 2 $?
"$maze" --count 0 7 7 >/dev/null 2>&1; check "bad count exits 2" 2 $?
"$maze" --bogus 7 7 >/dev/null 2>&1; check "unknown option exits 2" 2 $?
"$maze" 7x 7 >/dev/null 2>&1; check "not a number exits 2" 2 $?
"$maze" 100000 100000 >/dev/null 2>&1; check "too large exits 1" 1 $?

exit $((failures > 0))
