#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# korvane-maze out of memory: every allocation of at least 4 KiB of a run that writes a picture
# fails in turn (the allocation hook, preloaded). Each run either ends with status 1 and a message,
# or succeeds with the very picture of a run without failure; the picture is written whole or not
# at all, and a file already there keeps its content.
#
#   korvane_maze_failure_test.sh KORVANE-MAZE PRELOAD-LIBRARY
set -euo pipefail
maze=$1
preload=$2
# The memory message in English, whatever the locale of the run.
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=C.UTF-8
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() {
  echo "FAIL: $*" >&2
  cat "$dir/err" >&2 || true
  exit 1
}

args=(--design CASLEMAP 40 30)
"$maze" --picture "$dir/reference.png" "${args[@]}" >/dev/null
for ((n = 1; ; ++n)); do
  printf 'old' >"$dir/out.png"
  status=0
  LD_PRELOAD=$preload KORVANE_FAIL_ALLOCATION="$n,4096" KORVANE_FAIL_REPORT="$dir/report" \
    "$maze" --picture "$dir/out.png" "${args[@]}" >/dev/null 2>"$dir/err" || status=$?
  [[ -f $dir/report ]] || fail "run $n ended without exit (status $status)"
  read -r failed counted <"$dir/report"
  rm "$dir/report"
  ((failed == 1)) || break
  case $status in
    0) cmp -s "$dir/out.png" "$dir/reference.png" || fail "run $n: status 0, another picture" ;;
    1)
      grep -q '^korvane-maze: out of memory$' "$dir/err" || fail "run $n: not the memory message"
      [[ $(cat "$dir/out.png") == old ]] || fail "run $n: the existing file changed"
      [[ -z $(find "$dir" -name '*.tmp*' -o -name '.out*') ]] || fail "run $n: a half file remains"
      ;;
    *) fail "run $n: status $status" ;;
  esac
  echo "allocation $n: status $status $(head -c 200 "$dir/err")"
done
((n > 1)) || fail "no allocation of 4 KiB or more was made"
echo "korvane-maze: $((n - 1)) allocations of 4 KiB or more failed in turn ($counted counted)"
