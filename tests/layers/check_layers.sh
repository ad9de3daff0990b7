#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The layer check: over the source folders, with X.h and X.cpp taken as one unit,
#  (a) no unit depends on itself through others (no include cycle), and
#  (b) each folder includes only the layers below it (the table in allowed_layers), and only
#      toolkit/, picture/, book/ and print/ include Qt headers.
# Usage: check_layers.sh [ROOT]; prints every violation and exits 1 when there is one.
set -euo pipefail

root=${1:-$(dirname "$0")/../..}
cd "$root"

folders=(base model toolkit picture book ui print tools resources)

# The layer a file belongs to, in `layer`: its top folder, the art program apart from the rest of
# resources/. Set, not printed, so that the loop below starts no process for it.
set_layer_of() {
  case $1 in
    resources/art/*) layer=art ;;
    *) layer=${1%%/*} ;;
  esac
}

# The layers a layer may include (empty: no rule beyond the cycle check), as the README's layout
# table has them. The book stands on the picture and the model; ui, print and tools use the layers
# below them but never each other, nor the art program; the window has no book, and 迷路プリント
# (print/, where it is built) is a Qt Widgets program without the toolkit.
allowed_layers() {
  case $1 in
    base) echo "base" ;;
    model) echo "base model" ;;
    toolkit) echo "base toolkit" ;;
    picture) echo "base model toolkit picture" ;;
    book) echo "base model picture book" ;;
    art) echo "base model art" ;;
    ui) echo "base model toolkit picture resources ui" ;;
    print) echo "base model picture book resources print" ;;
    tools) echo "base model toolkit picture book resources tools" ;;
    *) echo "" ;;
  esac
}

may_include_qt() {
  case $1 in
    toolkit | picture | book | print) return 0 ;;
    *) return 1 ;;
  esac
}

existing=()
for folder in "${folders[@]}"; do [[ -d $folder ]] && existing+=("$folder"); done

violations=()
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

while IFS= read -r file; do
  file=${file#./}
  set_layer_of "$file"
  file_layer=$layer
  allowed=$(allowed_layers "$file_layer")
  unit=${file%.*}
  echo "$unit $unit" >>"$edges"
  if ! may_include_qt "$file_layer" &&
    grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
    violations+=("$file: includes a Qt header outside toolkit/, picture/, book/ and print/")
  fi
  while IFS= read -r name; do
    # As the compiler looks: beside the including file first, then from the root.
    if [[ -f ${file%/*}/$name ]]; then
      target=${file%/*}/$name
    elif [[ -f $name ]]; then
      target=$name
    else
      violations+=("$file: includes $name, which is not in the tree")
      continue
    fi
    target=${target#./}
    target_unit=${target%.*}
    [[ $target_unit != "$unit" ]] && echo "$unit $target_unit" >>"$edges"
    set_layer_of "$target"
    if [[ -n $allowed && " $allowed " != *" $layer "* ]]; then
      violations+=("$file: $file_layer/ may not include $target ($layer/)")
    fi
  done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' "$file")
done < <(find "${existing[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

# tsort reports each loop it breaks as a header line and then the units of the loop.
if ! report=$(tsort "$edges" 2>&1 >/dev/null); then
  loop=""
  while IFS= read -r line; do
    line=${line#tsort: }
    if [[ $line == *"input contains a loop:" ]]; then
      [[ -n $loop ]] && violations+=("include cycle:$loop")
      loop=""
    else
      loop+=" $line"
    fi
  done <<<"$report"
  [[ -n $loop ]] && violations+=("include cycle:$loop")
fi

if ((${#violations[@]})); then
  printf '%s\n' "${violations[@]}"
  exit 1
fi
echo "layers: ${#existing[@]} folders, no cycle, every include allowed"
