#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# install_test.sh CMAKE BUILD_DIR ROOT PREFIX BINDIR DATADIR KORVANE_DATADIR UI_DIR
# Installs BUILD_DIR with DESTDIR=ROOT and checks the installed tree: the two programs, the help
# file in KORVANE_DATADIR (the folder compiled into the program), the icons, the manual pages,
# the copyright and changelog, the metainfo and the desktop entry, which must validate and start
# the installed program. Also checks that the build tree's program (UI_DIR/korvane) has its help
# file beside it.
set -u
cmake=$1 build=$2 root=$3 prefix=$4 bindir=$5 datadir=$6 korvane_datadir=$7 ui_dir=$8
src=$(cd "$(dirname "$0")/../.." && pwd)
# Relative install folders are under the prefix, as GNUInstallDirs makes them.
[[ $bindir == /* ]] || bindir=$prefix/$bindir
[[ $datadir == /* ]] || datadir=$prefix/$datadir
app_id=io.github.korvane.korvane
print_app_id=io.github.korvane.korvane_print
icon_sizes=(16 24 32 48 64 96 128 256)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

rm -rf "$root"
mkdir -p "$(dirname "$root")"
if ! DESTDIR=$root "$cmake" --install "$build" >"$root.log" 2>&1; then
  cat "$root.log"
  echo "FAIL: cmake --install"
  exit 1
fi

# Exactly these files, nothing more.
expected=$({
  printf '%s\n' \
    "$bindir/korvane" \
    "$bindir/korvane-maze" \
    "$bindir/korvane-print" \
    "$korvane_datadir/korvane.hlp" \
    "$datadir/applications/$app_id.desktop" \
    "$datadir/metainfo/$app_id.metainfo.xml" \
    "$datadir/applications/$print_app_id.desktop" \
    "$datadir/metainfo/$print_app_id.metainfo.xml" \
    "$datadir/man/man1/korvane-print.1.gz" \
    "$datadir/man/man1/korvane.1.gz" \
    "$datadir/man/man1/korvane-maze.1.gz" \
    "$datadir/man/ja/man1/korvane-maze.1.gz" \
    "$datadir/doc/korvane/copyright" \
    "$datadir/doc/korvane/changelog.Debian.gz"
  for size in "${icon_sizes[@]}"; do
    echo "$datadir/icons/hicolor/${size}x$size/apps/korvane.png"
    echo "$datadir/icons/hicolor/${size}x$size/apps/korvane-print.png"
  done
} | sort)
actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\.||' | sort)
if [[ "$expected" == "$actual" ]]; then
  ok "installed files"
else
  fail "installed files"; diff <(echo "$expected") <(echo "$actual")
fi

for program in korvane korvane-maze korvane-print; do
  [[ -x "$root$bindir/$program" ]] && ok "$program is executable" || fail "$program not executable"
done

# The help file as the source has it, in the folder the installed program searches.
if cmp -s "$src/resources/help/korvane.hlp" "$root$korvane_datadir/korvane.hlp"; then
  ok "help file in $korvane_datadir"
else
  fail "help file missing or different in $korvane_datadir"
fi
# The folder is compiled in as a QStringLiteral, so it is stored as UTF-16.
if strings -a -el "$root$bindir/korvane" | grep -qxF "$korvane_datadir"; then
  ok "installed korvane searches $korvane_datadir"
else
  fail "installed korvane does not name $korvane_datadir"
fi
if cmp -s "$src/resources/help/korvane.hlp" "$ui_dir/korvane.hlp"; then
  ok "help file beside the build tree's korvane"
else
  fail "no help file beside $ui_dir/korvane"
fi

# The icons: PNGs of their folder's size. Whole multiples of the art program's 32 x 32 icon
# repeat each of its pixels as a square; the other sizes use none but its colours, and repeat
# each pixel of its 16 x 16 drawing as a square.
art=$build/resources/art/MAINICON.bmp
small=$build/resources/art/SMALLICON.bmp
colours() { convert "$1" -unique-colors txt:- | sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p' | sort; }
for size in "${icon_sizes[@]}"; do
  icon=$root$datadir/icons/hicolor/${size}x$size/apps/korvane.png
  header=$(od -An -tx1 -N24 "$icon" 2>/dev/null | tr -d ' \n')
  if [[ $header != 89504e470d0a1a0a????????49484452$(printf '%08x%08x' "$size" "$size") ]]; then
    fail "icon $size is not a $size x $size PNG: $header"
  elif ((size % 32 == 0)); then
    convert "$art" -scale "${size}x$size" "$root.expected.png"
    if [[ $(compare -metric AE "$root.expected.png" "$icon" null: 2>&1) == 0 ]]; then
      ok "icon $size: each pixel of the art program's icon as a square of $((size / 32))"
    else
      fail "icon $size is not the art program's icon enlarged pixel for pixel"
    fi
  elif [[ -n $(comm -13 <(colours "$art") <(colours "$icon")) ]]; then
    fail "icon $size has colours that the icon has not: blurred"
  else
    ok "icon $size: the icon's colours only"
    # The 16 x 16 drawing enlarged by a whole number, centred on its ground.
    edge=$((size / 16 * 16))
    convert "$small" -scale "${edge}x$edge" -background "#001E6E" -gravity center \
      -extent "${size}x$size" "$root.expected.png"
    if [[ $(compare -metric AE "$root.expected.png" "$icon" null: 2>&1) == 0 ]]; then
      ok "icon $size: each pixel of the small icon as a square of $((size / 16))"
    else
      fail "icon $size is not the small icon enlarged pixel for pixel"
    fi
  fi
done

# Manual pages and the Debian changelog compressed without a time stamp, for identical rebuilds.
for gz in man/man1/korvane.1.gz man/man1/korvane-maze.1.gz man/ja/man1/korvane-maze.1.gz \
  doc/korvane/changelog.Debian.gz; do
  if [[ $(od -An -tx1 -j4 -N4 "$root$datadir/$gz" | tr -d ' \n') == 00000000 ]]; then
    ok "$gz has no time stamp"
  else
    fail "$gz carries a time stamp"
  fi
done
if cmp -s "$src/packaging/copyright" "$root$datadir/doc/korvane/copyright"; then
  ok "copyright file"
else
  fail "copyright file missing or different"
fi

# The desktop entry: valid (hints are advice and pass), Japanese name, our icon, and Exec
# starts the installed program.
entry=$root$datadir/applications/$app_id.desktop
if ! command -v desktop-file-validate >/dev/null; then
  fail "desktop-file-validate missing (Debian package desktop-file-utils; scripts/setup installs it)"
elif report=$(desktop-file-validate "$entry" 2>&1) &&
  ! grep -v ": hint: " <<<"$report" | grep -q .; then
  ok "desktop entry validates"
else
  fail "desktop entry: $report"
fi
# The AppStream metainfo, as software centres read it (--no-net: its links are not fetched).
metainfo=$root$datadir/metainfo/$app_id.metainfo.xml
if report=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1); then
  ok "metainfo validates"
else
  fail "metainfo: $report"
fi
[[ $(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo") == \
  "$app_id.desktop" ]] &&
  ok "metainfo launches $app_id.desktop" || fail "metainfo names another desktop entry"

# The manual pages render without a warning from groff or man.
for page in korvane korvane-maze korvane-print; do
  report=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l \
    "$root$datadir/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [[ -z $report ]] && ok "man page $page(1) renders" || fail "man page $page(1): $report"
done
report=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l \
  "$root$datadir/man/ja/man1/korvane-maze.1.gz" 2>&1 >/dev/null)
[[ -z $report ]] && ok "Japanese man page renders" || fail "Japanese man page: $report"
found=$(MANPATH=$root$datadir/man man -L ja -w korvane-maze 2>&1)
[[ $found == "$root$datadir/man/ja/man1/korvane-maze.1.gz" ]] && ok "man -L ja finds the Japanese page" ||
  fail "man -L ja finds $found"

key() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
[[ $(key 'Name\[ja\]') == 迷路 ]] && ok "Name[ja] is 迷路" || fail "Name[ja] is '$(key 'Name\[ja\]')'"
[[ $(key Icon) == korvane ]] && ok "Icon names korvane.png" || fail "Icon is '$(key Icon)'"
read -r -a exec_words <<<"$(key Exec)"
command=${exec_words[0]:-}
if [[ $command == */* ]]; then
  [[ $command == "$bindir/korvane" ]] && ok "Exec is $command" || fail "Exec is '$command'"
elif [[ $command == korvane && -x $root$bindir/$command ]]; then
  ok "Exec names $command, installed in $bindir"
else
  fail "Exec '$command' is not the installed program"
fi

# 迷路プリント's own entry and metainfo: valid, in Japanese, its icon, the installed program.
print_entry=$root$datadir/applications/$print_app_id.desktop
report=$(desktop-file-validate "$print_entry" 2>&1) && ! grep -v ": hint: " <<<"$report" | grep -q . &&
  ok "迷路プリント's desktop entry validates" || fail "迷路プリント's desktop entry: $report"
report=$(appstreamcli validate --no-net --strict "$root$datadir/metainfo/$print_app_id.metainfo.xml" 2>&1) &&
  ok "迷路プリント's metainfo validates" || fail "迷路プリント's metainfo: $report"
entry=$print_entry
[[ $(key 'Name\[ja\]') == 迷路プリント && $(key Icon) == korvane-print && $(key Exec) == korvane-print ]] &&
  ok "迷路プリント's entry: its name, icon and program" || fail "迷路プリント's entry names another"
[[ $(key Categories) == Education\;* ]] && ok "迷路プリント is listed under Education" ||
  fail "迷路プリント's categories are '$(key Categories)'"

# The installed command-line program runs from its new place.
if [[ $("$root$bindir/korvane-maze" 5 5 2>/dev/null | head -n 1) == "20 14 2 9 7" ]]; then
  ok "installed korvane-maze runs"
else
  fail "installed korvane-maze does not give the 5 x 5 maze"
fi

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all install checks passed"
