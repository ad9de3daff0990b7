#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The table check finds what it is for: a small Markdown file per case, one fault each, and
# clean ones.
set -uo pipefail
check=$(dirname "$0")/check_tables.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source-path=SCRIPTDIR source=../check_verdict.sh
source "$(dirname "$0")/../check_verdict.sh"

# expect NAME STATUS PATTERN TEXT: the check of a file holding TEXT exits with STATUS and says
# PATTERN.
expect() {
  local name=$1 status=$2 pattern=$3 output actual=0
  printf '%b' "$4" >"$work/t.md"
  output=$(bash "$check" "$work/t.md" 2>&1) || actual=$?
  verdict "$name" "$status" "$pattern" "$actual" "$output"
}

good='| key | what |\n|---|---|\n| F2 | New |\n'
expect "a table" 0 "" "# Keys\n\n$good\nText.\n"
expect "a table at the end without a newline" 0 "" "| a | b |\n|---|---|\n| 1 | 2 |"
expect "empty cells written out" 0 "" "| a | b | c |\n|---|---|---|\n| | | 3 |\n"
expect "an escaped pipe inside a cell" 0 "" "| a | b |\n|---|---|\n| \`x \\\\| y\` | 2 |\n"
expect "pipes in a fenced block" 0 "" "\`\`\`\n| a | b | c |\n|---|\n\`\`\`\n"
expect "a header wider than its separator" 1 "t.md:3: a table that does not render as written: it does not render" \
  "Keys:\n\n| menu | item | key | what |\n|---|---|\n| F2 | New |\n"
expect "no separator" 1 "t.md:1: a table that does not render" "| a | b |\n| 1 | 2 |\n"
expect "a row with a cell too many" 1 "line 4 has 3 cells, the header 2" \
  "| a | b |\n|---|---|\n| 1 | 2 |\n| 1 | 2 | 3 |\n"
expect "a row with a cell too few" 1 "line 3 has 1 cells, the header 2" "| a | b |\n|---|---|\n| 1 |\n"
expect "an unescaped pipe in a code span splits the cell" 1 "line 3 has 3 cells" \
  "| a | b |\n|---|---|\n| \`x | y\` | 2 |\n"
expect "the second of two tables" 1 "t.md:7:" "$good\nText.\n\n| a | b |\n|---|\n| 1 | 2 |\n"

if ((failures)); then
  echo "$failures case(s) failed"
  exit 1
fi
