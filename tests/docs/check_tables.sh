#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Markdown tables of the given files render as tables: each run of lines that begin with "|"
# (outside code) is rendered alone by cmark-gfm with its table extension and must come out as
# one table with a row for each line but the separator, every row with as many cells as the
# header (cmark-gfm drops a row's extra cells and fills missing ones without a word).
# Usage: check_tables.sh FILE...; prints each table that breaks the rule with its file and line,
# and exits 1 when there is one.
set -uo pipefail
command -v cmark-gfm >/dev/null || { echo "check_tables: cmark-gfm is missing" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bad=0

# The cells of one table line as GitHub splits it: at every "|" that is not escaped, code spans
# included, without the outer pipes.
cells() {
  local line=${1//\\|/}
  line=${line#"${line%%[! ]*}"}
  line=${line%"${line##*[! ]}"}
  line=${line#|}
  line=${line%|}
  local pipes=${line//[^|]/}
  echo $((${#pipes} + 1))
}

# check_block FILE LINE: the table held in $work/block, which begins at LINE of FILE.
check_block() {
  local file=$1 first=$2 rows html width n=0 line problem=""
  rows=$(($(wc -l <"$work/block") - 1))
  html=$(cmark-gfm -e table "$work/block")
  if [[ $html != "<table>"* ]] || [[ $(grep -c '<table>' <<<"$html") != 1 ]]; then
    problem="it does not render as a table (is the separator line as wide as the header?)"
  elif [[ $(grep -c '<tr>' <<<"$html") != "$rows" ]]; then
    problem="$rows rows written, $(grep -c '<tr>' <<<"$html") rendered"
  else
    width=$(cells "$(head -n 1 "$work/block")")
    while IFS= read -r line; do
      n=$((n + 1))
      if [[ $(cells "$line") != "$width" ]]; then
        problem="line $((first + n - 1)) has $(cells "$line") cells, the header $width"
        break
      fi
    done <"$work/block"
  fi
  if [[ -n $problem ]]; then
    echo "$file:$first: a table that does not render as written: $problem"
    bad=1
  fi
}

for file in "$@"; do
  number=0 start=0 fence=""
  : >"$work/block"
  while IFS= read -r line || [[ -n $line ]]; do
    number=$((number + 1))
    if [[ -z $fence && $line =~ ^\ {0,3}(\`\`\`|~~~) ]]; then
      fence=${BASH_REMATCH[1]}
    elif [[ -n $fence && $line =~ ^\ {0,3}$fence ]]; then
      fence=""
    elif [[ -z $fence && $line == \|* ]]; then
      ((start)) || start=$number
      printf '%s\n' "$line" >>"$work/block"
      continue
    fi
    if ((start)); then
      check_block "$file" "$start"
      start=0
      : >"$work/block"
    fi
  done <"$file"
  ((start)) && check_block "$file" "$start"
done
exit "$bad"
