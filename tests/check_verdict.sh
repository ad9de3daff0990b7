# SPDX-License-Identifier: MIT
# For the tests of the checks in tests/: one case's verdict. Sourced; counts in $failures.

failures=0

# verdict NAME STATUS PATTERN ACTUAL OUTPUT: the check, which said OUTPUT and exited with ACTUAL,
# was to exit with STATUS and say PATTERN.
verdict() {
  local name=$1 status=$2 pattern=$3 actual=$4 output=$5
  if [[ $actual != "$status" || $output != *"$pattern"* ]]; then
    echo "FAIL $name: exit $actual, wanted $status with \"$pattern\"; said:"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}
