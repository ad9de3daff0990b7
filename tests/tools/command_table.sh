# SPDX-License-Identifier: MIT
# Checks for korvane-maze's test scripts, sourced by them. They need $maze
# (the program) and $work (a folder of the script's own), and count failures in $failures.
failures=0
ok() { echo "ok: $1"; }
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
check() {  # check NAME EXPECTED ACTUAL
  if [[ "$2" == "$3" ]]; then ok "$1"; else fail "$1"; diff <(echo "$2") <(echo "$3"); fi
}
same_pixels() {  # same_pixels NAME A B: the two images show the same colours everywhere
  check "$1" 0 "$(compare -metric AE "$2" "$3" null: 2>&1)"
}

# The picture on page P of a book of one maze a page, its bands joined and sampled at one pixel a
# block back to WxH: the maze's own picture when each of its pixels became a whole block.
page_picture() {  # page_picture FILE P WxH OUT
  rm -f "$work"/page-band-*.png
  pdfimages -f "$2" -l "$2" -png "$1" "$work/page-band"
  convert "$work"/page-band-*.png -append -sample "$3!" "$4"
}

# expect NAME STATUS STDOUT STDERR -- ARGS...: STDOUT and STDERR are glob patterns (a plain
# text matches only itself). A run that hangs is ended after two minutes.
expect() {
  local name=$1 status=$2 out=$3 err=$4
  shift 5
  local got_out got_err got_status
  got_out=$(timeout 120 "$maze" "$@" 2>"$work/stderr")
  got_status=$?
  got_err=$(cat "$work/stderr")
  # shellcheck disable=SC2053
  if [[ $got_status == "$status" && $got_out == $out && $got_err == $err ]]; then
    ok "$name"
  else
    fail "$name"
    echo "  exit $got_status (want $status)"
    echo "  stdout: $(head -c 300 <<<"$got_out")"
    echo "  stderr: $got_err"
  fi
}
