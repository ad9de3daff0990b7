#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The layer check finds what it is for: a small tree per case, one fault each, and a clean one.
set -uo pipefail

check=$(dirname "$0")/check_layers.sh
# shellcheck source-path=SCRIPTDIR source=../check_verdict.sh
source "$(dirname "$0")/../check_verdict.sh"

# make_tree DIR FILE=CONTENT...: a tree whose files hold the given lines ("\n" separates lines).
make_tree() {
  local dir=$1
  shift
  for entry in "$@"; do
    mkdir -p "$dir/$(dirname "${entry%%=*}")"
    printf '%b\n' "${entry#*=}" >"$dir/${entry%%=*}"
  done
}

# expect NAME STATUS PATTERN FILE=CONTENT...: the check exits with STATUS and says PATTERN.
expect() {
  local name=$1 status=$2 pattern=$3
  shift 3
  local dir
  dir=$(mktemp -d)
  make_tree "$dir" "$@"
  local output actual=0
  output=$(bash "$check" "$dir" 2>&1) || actual=$?
  verdict "$name" "$status" "$pattern" "$actual" "$output"
  rm -rf "$dir"
}

clean=(
  'base/exception.h=#pragma once'
  'model/quarn.h=#include "base/exception.h"'
  'model/quarn.cpp=#include "quarn.h"'
  'toolkit/forms.h=#include <QWidget>\n#include "dispatch.h"'
  'toolkit/dispatch.h=#include "base/exception.h"'
  'toolkit/dispatch.cpp=#include "dispatch.h"'
  'picture/maze_picture.h=#include "model/quarn.h"\n#include "toolkit/forms.h"'
  'ui/korvane.cpp=#include "picture/maze_picture.h"'
  'book/puzzle_book.h=#include <QPainter>\n#include "picture/maze_picture.h"'
  'tools/korvane_maze.cpp=#include "picture/maze_picture.h"\n#include "book/puzzle_book.h"'
  'print/form.cpp=#include <QWidget>\n#include "book/puzzle_book.h"'
  'resources/art/sheet.cpp=#include "model/quarn.h"\n#include "designs.h"'
  'resources/art/designs.h=#include "base/exception.h"'
)

expect "a layered tree passes" 0 "no cycle" "${clean[@]}"
expect "a header and the other unit's source in a circle" 1 "include cycle" "${clean[@]}" \
  'toolkit/dispatch.cpp=#include "dispatch.h"\n#include "forms.h"'
expect "a circle through three units" 1 "include cycle" "${clean[@]}" \
  'toolkit/a.h=#include "b.h"' 'toolkit/b.h=#include "c.h"' 'toolkit/c.h=#pragma once' \
  'toolkit/c.cpp=#include "c.h"\n#include "a.h"'
expect "the model reaching up to the toolkit" 1 "model/ may not include toolkit/forms.h" \
  "${clean[@]}" 'model/quarn.cpp=#include "toolkit/forms.h"'
expect "base reaching up to the model" 1 "base/ may not include model/quarn.h" \
  "${clean[@]}" 'base/exception.h=#include "model/quarn.h"'
expect "the toolkit reaching up to the picture" 1 "toolkit/ may not include" \
  "${clean[@]}" 'toolkit/dispatch.cpp=#include "picture/maze_picture.h"'
expect "tools including the window" 1 "tools/ may not include ui/korvane.h" \
  "${clean[@]}" 'ui/korvane.h=#pragma once' 'tools/korvane_maze.cpp=#include "ui/korvane.h"'
expect "the window including tools" 1 "ui/ may not include tools/options.h" \
  "${clean[@]}" 'tools/options.h=#pragma once' 'ui/korvane.cpp=#include "tools/options.h"'
expect "the picture reaching up to the book" 1 "picture/ may not include book/puzzle_book.h" \
  "${clean[@]}" 'picture/maze_picture.cpp=#include "book/puzzle_book.h"'
expect "the book reaching into the toolkit" 1 "book/ may not include toolkit/forms.h" \
  "${clean[@]}" 'book/puzzle_book.cpp=#include "toolkit/forms.h"'
expect "the window including the book" 1 "ui/ may not include book/puzzle_book.h" \
  "${clean[@]}" 'ui/korvane.cpp=#include "book/puzzle_book.h"'
expect "tools including the print program" 1 "tools/ may not include print/form.h" \
  "${clean[@]}" 'print/form.h=#pragma once' 'tools/korvane_maze.cpp=#include "print/form.h"'
expect "the print program including tools" 1 "print/ may not include tools/options.h" \
  "${clean[@]}" 'tools/options.h=#pragma once' 'print/form.cpp=#include "tools/options.h"'
expect "the window including the print program" 1 "ui/ may not include print/form.h" \
  "${clean[@]}" 'print/form.h=#pragma once' 'ui/korvane.cpp=#include "print/form.h"'
expect "the print program including the window" 1 "print/ may not include ui/korvane.h" \
  "${clean[@]}" 'ui/korvane.h=#pragma once' 'print/form.cpp=#include "ui/korvane.h"'
expect "the print program on the toolkit" 1 "print/ may not include toolkit/forms.h" \
  "${clean[@]}" 'print/form.cpp=#include "toolkit/forms.h"'
expect "korvane-maze reaching into the art program" 1 "tools/ may not include resources/art/designs.h" \
  "${clean[@]}" 'tools/korvane_maze.cpp=#include "resources/art/designs.h"'
expect "Qt in the model" 1 "model/quarn.cpp: includes a Qt header" \
  "${clean[@]}" 'model/quarn.cpp=#include <QImage>'
expect "the art program reaching into the toolkit" 1 "art/ may not include toolkit/forms.h" \
  "${clean[@]}" 'resources/art/sheet.cpp=#include "toolkit/forms.h"'
expect "a header that is not there" 1 "includes model/gone.h, which is not in the tree" \
  "${clean[@]}" 'ui/korvane.cpp=#include "model/gone.h"'

exit $((failures > 0))
