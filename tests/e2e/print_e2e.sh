#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# 迷路プリント under a real X server, driven by the keyboard only: the count and the mazes a page
# changed through their access keys, Ctrl+S and the file dialog save a PDF that is, but for its
# time, the book korvane-maze makes for the same settings; Ctrl+P and the print dialog print the
# book to a CUPS server of the test's own with the cups-pdf printer, whose PDF holds its pages,
# text and pictures; Ctrl+Q ends the program with 0.
# Usage: print_e2e.sh KORVANE_PRINT KORVANE_MAZE OUTDIR   (starts its own Xvfb)
set -euo pipefail
source "$(dirname "$0")/x11_helpers.sh"
on_own_xvfb 1280x1024x24 "$@"

korvane=$(readlink -f "$1"); maze=$(readlink -f "$2"); out=$(readlink -m "$3")
rm -rf "$out"; mkdir -p "$out"
export QT_QPA_PLATFORM=xcb LANGUAGE=ja
unset QT_QPA_PLATFORMTHEME
# Settings of its own: the defaults, and nothing kept for the next run of the user's.
export XDG_CONFIG_HOME=$out/config

# A CUPS server of the test's own, on a socket in $out, its one printer cups-pdf. cups-pdf's
# backend runs only for a server started by root; it puts the PDF in the job owner's ~/PDF.
cups=$out/cups
printing=0
if [[ $EUID -eq 0 ]]; then
  mkdir -p "$cups"/{spool,cache,state,log,tmp}
  chmod 1777 "$cups/tmp"
  cat >"$cups/cupsd.conf" <<CONF
Listen $cups/cups.sock
LogLevel warn
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$cups/cups-files.conf" <<CONF
ServerRoot $cups
RequestRoot $cups/spool
TempDir $cups/tmp
CacheDir $cups/cache
StateDir $cups/state
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
SystemGroup root
CONF
  timeout 280 cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" &
  cupsd=$!
  export CUPS_SERVER=$cups/cups.sock
  wait_until 30 test -S "$CUPS_SERVER" || fail "the CUPS server did not start"
  lpadmin -p e2e-pdf -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null ||
    fail "the cups-pdf printer could not be added"
  lpadmin -d e2e-pdf
  printing=1
else
  echo "skip: printing (cups-pdf's backend needs a CUPS server started by root)"
fi
stop_cups() { [[ -z "${cupsd:-}" ]] || kill "$cupsd" 2>/dev/null || true; }

"$korvane" &
pid=$!
trap 'kill $pid 2>/dev/null || true; stop_cups' EXIT
win=$(timeout 30 xdotool search --sync --class '^korvane-print$' | head -1) || fail "no window"
focus_window "$win" || fail "the window never got the keyboard focus"
echo "window $win: $(xdotool getwindowname "$win")"

# 迷路の数 (Alt+N): nine; 1ページの迷路 (Alt+P): the last choice, nine.
key alt+n ctrl+a
xdotool type --delay 50 9
key alt+p End

# The PDF's name typed into the file dialog.
key ctrl+s
dialog=$(timeout 30 xdotool search --sync --name 'PDFに保存' | head -1) || fail "no file dialog"
focus_window "$dialog" || fail "the file dialog never got the keyboard focus"
key ctrl+a
xdotool type --delay 20 "$out/nine.pdf"
key Return
wait_until 60 test -s "$out/nine.pdf" || fail "no PDF saved"
echo "ok: Ctrl+S saved $out/nine.pdf"

"$maze" --count 9 --per-page 9 --name-line --book "$out/expected.pdf" 10 10
# The time of making and the file's identifiers (new for every file) are all that may differ.
timeless() { perl -pe 's{/CreationDate \(D:\d{14}Z\)}{/CreationDate ()}g; s{/ID \[<[0-9a-f]*><[0-9a-f]*>\]}{/ID []}g' "$1"; }
cmp <(timeless "$out/nine.pdf") <(timeless "$out/expected.pdf") ||
  fail "the saved PDF is not the book korvane-maze makes"
echo "ok: the saved PDF is korvane-maze's book"

if ((printing)); then
  focus_window "$win" || fail "the window never got the keyboard focus back"
  # A title of this run's own names the printed file (and adds the title page).
  title=e2e-$$-$RANDOM
  key alt+t
  xdotool type --delay 20 "$title"
  key ctrl+p
  dialog=$(timeout 30 xdotool search --sync --name '^(印刷|Print)$' | head -1) || fail "no print dialog"
  focus_window "$dialog" || fail "the print dialog never got the keyboard focus"
  key Return
  printed=$(eval echo "~$(id -un)")/PDF
  job_done() {
    [[ -z "$(lpstat -W not-completed -o 2>/dev/null)" ]] && compgen -G "$printed/$title*.pdf" >/dev/null
  }
  wait_until 120 job_done || fail "the printed PDF never came"
  file=$(compgen -G "$printed/$title*.pdf" | head -1)
  mv "$file" "$out/printed.pdf"
  # The title page, the nine puzzles on one page, their answers four a page.
  pages=$(pdfinfo "$out/printed.pdf" | sed -n 's/^Pages: *//p')
  [[ $pages -eq 5 ]] || fail "the printer got $pages pages, not 5"
  [[ "$(pdfinfo "$out/printed.pdf" | sed -n 's/^Title: *//p')" == *"$title"* ]] ||
    fail "the print job is not titled $title"
  # The printing path (PDF, PostScript, PDF again) keeps no text to read back: each page is
  # compared, drawn small, with korvane-maze's book of the same title. A page in its place differs
  # by about 3 % (lines redrawn), another page by more than 20 %.
  "$maze" --count 9 --per-page 9 --name-line --title "$title" --book "$out/titled.pdf" 10 10
  pdftoppm -q -r 20 -gray "$out/printed.pdf" "$out/printed"
  pdftoppm -q -r 20 -gray "$out/titled.pdf" "$out/titled"
  for page in 1 2 3 4 5; do
    # compare exits 1 when the pictures differ at all: its measure is what counts.
    difference=$({ compare -metric RMSE "$out/printed-$page.pgm" "$out/titled-$page.pgm" null: 2>&1 ||
      true; } | sed -n 's/.*(\(.*\))/\1/p')
    awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.08) }' ||
      fail "printed page $page is not the book's (difference ${difference:-unknown})"
  done
  images=$(pdfimages -list "$out/printed.pdf" | tail -n +3 | wc -l)
  ((images >= 18)) || fail "the printed pages hold $images pictures, not the 18 mazes"
  echo "ok: Ctrl+P printed $pages pages to the cups-pdf printer"
fi

focus_window "$win" || fail "the window never got the keyboard focus back"
key ctrl+q
wait_until 15 ended $pid || fail "Ctrl+Q did not end the program"
status=0; wait $pid || status=$?
trap - EXIT
stop_cups
[[ $status -eq 0 ]] || fail "exit status $status"
echo "ok: Ctrl+Q ends the program with status 0"
