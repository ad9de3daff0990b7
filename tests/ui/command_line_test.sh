#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program's command line, run as a user runs it: --help and --version answer without a
# window and without a display; without a display the program says so in one line and exits 1
# instead of aborting.
# Usage: command_line_test.sh KORVANE VERSION
set -uo pipefail

korvane=$1
version=$2
failures=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# check NAME STATUS STDOUT_START STDERR_LINES STDERR_PATTERN -- ENV... -- ARGS...
check() {
  local name=$1 status=$2 stdout_start=$3 stderr_lines=$4 stderr_pattern=$5
  shift 6
  local environment=()
  while [[ $1 != -- ]]; do
    environment+=("$1")
    shift
  done
  shift
  local actual=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${environment[@]}" \
    timeout 20 "$korvane" "$@" >"$out" 2>"$err" </dev/null || actual=$?
  local lines
  lines=$(wc -l <"$err")
  if [[ $actual != "$status" || $(head -c ${#stdout_start} "$out") != "$stdout_start" ||
    $lines != "$stderr_lines" || $(cat "$err") != *$stderr_pattern* ]]; then
    echo "FAIL $name: exit $actual (wanted $status), stderr $lines lines:"
    cat "$err"
    echo "stdout:"
    head -5 "$out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

check "--version without a display" 0 "korvane $version" 0 "" -- -- --version
check "--help without a display" 0 "usage: korvane [--help | --version]" 0 "" -- -- --help
check "other arguments before --version are ignored" 0 "korvane $version" 0 "" -- -- \
  --no-such-option file.bmp --version
check "--help offscreen" 0 "usage: korvane" 0 "" -- QT_QPA_PLATFORM=offscreen -- --help
check "no display at all" 1 "" 1 "korvane: cannot open a window: no display" -- --
check "X chosen without DISPLAY" 1 "" 1 "korvane: cannot open a window: no X display" -- \
  QT_QPA_PLATFORM=xcb --
check "an X display nobody serves" 1 "" 1 "korvane: cannot open a window: could not connect" -- \
  DISPLAY=:987 --
check "a platform Qt does not have" 1 "" 1 "korvane: cannot open a window:" -- \
  QT_QPA_PLATFORM=no-such-platform --

# A full standard output is an error, not a silent success.
if "$korvane" --version >/dev/full 2>/dev/null; then
  echo "FAIL --version into a full output: exit 0"
  failures=$((failures + 1))
else
  echo "ok   --version into a full output"
fi

exit $((failures > 0))
