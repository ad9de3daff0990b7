# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Checks shared by korvane-maze's test scripts, sourced by them: each prints "ok: NAME" or
# "FAIL: NAME" and counts the failures in $failures.
failures=0
ok() { echo "ok: $1"; }
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
check() {  # check NAME EXPECTED ACTUAL
  if [[ "$2" == "$3" ]]; then ok "$1"; else fail "$1"; diff <(echo "$2") <(echo "$3"); fi
}
same_pixels() {  # same_pixels NAME A B: the two images show the same colours everywhere
  check "$1" 0 "$(compare -metric AE "$2" "$3" null: 2>&1)"
}
