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

# The images of a book, one line per picture in order: the numbers of its bands (pdfimages's
# count from 0) and its enlargement, given the pictures' own sizes "WxH WxH ..."; a line "bad"
# where the images are not whole blocks of those pictures in whole bands.
pictures_of() {  # pictures_of FILE "WxH ..."
  pdfimages -list "$1" | tail -n +3 | awk -v want="$2" '
    BEGIN {n = split(want, sizes, " "); i = 1}
    {split(sizes[i], s, "x"); k = $4 / s[1]
     if (i > n || $4 % s[1] || k < 1) {print "bad"; exit}
     bands = bands " " NR - 1; height += $5
     if (height == k * s[2]) {print substr(bands, 2) ":" k; i++; bands = ""; height = 0}
     else if (height > k * s[2]) {print "bad"; exit}}
    END {if (i <= n || height) print "bad"}'
}
# Picture N (from 1) of a book, its bands joined and sampled at one pixel a block back to its own
# size WxH, the N-th of the list.
nth_picture() {  # nth_picture FILE N "WxH ..." OUT
  local line size
  line=$(pictures_of "$1" "$3" | sed -n "$2p")
  size=$(cut -d' ' -f"$2" <<<"$3")
  rm -f "$work"/nth-*.png
  pdfimages -png "$1" "$work/nth"
  # shellcheck disable=SC2046
  convert $(for band in ${line%:*}; do printf '%s ' "$work/nth-$(printf %03d "$band").png"; done) \
    -append -sample "$size!" "$4"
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
