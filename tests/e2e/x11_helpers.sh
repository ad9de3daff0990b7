# SPDX-License-Identifier: MIT
# Shared by the end-to-end scripts on X: sourced after $out (the output folder) is set.

# Reports a failure with a screenshot of the whole screen, and ends the script.
fail() { echo "FAIL: $*"; import -window root "$out/failure.png" 2>/dev/null || true; exit 1; }

# Presses keys through XTest and gives the program a moment to handle them.
key() { xdotool key --clearmodifiers "$@"; sleep 0.3; }

# copy [FILE]: Ctrl+C, then the clipboard's picture as PNG in FILE ($out/clip.png by default).
copy() {
  local file=${1:-$out/clip.png}
  rm -f "$file"
  key ctrl+c
  timeout 10 xclip -selection clipboard -t image/png -o >"$file" 2>/dev/null || true
}

# same A.png B.png: both there, with identical pixels.
same() {
  [[ -s "$1" && -s "$2" ]] && [[ "$(compare -metric AE "$1" "$2" null: 2>&1)" == "0" ]]
}
