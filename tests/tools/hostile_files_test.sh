#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# korvane-maze's files under hostile conditions: long names, symbolic links and loops, read-only
# folders, a file mounted over another, signals during a write, a target that becomes a pipe,
# file-size and descriptor limits, closed standard descriptors, append-only and immutable files,
# pictures taller or wider than a million pixels, owners, extended attributes and default ACLs,
# links planted in shared folders, another user's file in a sticky folder, a standard output that
# is closed or full, and design files that are no bitmap. Each output is refused before any maze is built (nothing on standard
# output) or written whole, and nothing is left behind. The table then runs again in the other
# conditions a user may bring: the locales C, ja_JP.UTF-8 and de_DE.UTF-8, as nobody (where
# root runs it), and on a file system without unnamed temporary files (a FUSE mount, where
# bindfs may make one).
# Usage: hostile_files_test.sh KORVANE_MAZE [PRELOAD]: with the preloaded library that hides
# unnamed temporary files, the signals are sent again to a writer that has a named one.
set -u
# The table's own words are C.UTF-8's: the system's reasons in English, names sorted by their
# bytes. Run again in another locale (HOSTILE_FILES_LOCALE, from LOCPATH), the program's messages
# may be in that locale's words: there a message is only checked to be one.
locale=${HOSTILE_FILES_LOCALE:-C.UTF-8}
export LC_ALL=$locale
exact_words=$([[ $locale == C.UTF-8 || $locale == C ]] && echo yes || echo no)
# Run again in other conditions, the table leaves out what no locale, user or file system
# changes: the signals and the pictures of a million pixels.
short=${HOSTILE_FILES_SHORT:-}
ulimit -c 0           # the signals that dump a core write none
maze=$1
no_unnamed_files=${2:-}
work=$(mktemp -d)
mounts=()
cleanup() {
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || fusermount -u "${mounts[i]}" 2>/dev/null  # a user's FUSE mount
  done
  chmod -R u+w "$work"
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
root=$([[ $(id -u) == 0 ]] && echo yes || echo no)
echo "as $(id -un), in $locale, on $(stat -f -c %T "$work")"
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/command_table.sh"
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../wait_until.sh"
listing() { LC_ALL=C.UTF-8 ls -A "$1" | xargs; }
# said NAME EXPECTED ACTUAL: a message of the program's, in the table's words where they are
# the program's too.
said() {
  if [[ $exact_words == yes ]]; then
    check "$@"
  elif [[ $3 == "korvane-maze: "?* && $3 != *$'\n'* ]]; then
    ok "$1"
  else
    fail "$1"
    echo "  got: $3"
  fi
}
if [[ $exact_words == no ]]; then
  eval "exact_$(declare -f expect)"
  expect() {  # as command_table.sh's, an expected message standing for any one
    local err=$4
    [[ -n $err ]] && err="korvane-maze: ?*"
    exact_expect "$1" "$2" "$3" "$err" "${@:5}"
  }
fi
# Another user, for root to run the program as: nobody, where it may run the program.
as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
other_user=no
if [[ $root == yes ]] && "${as_user[@]}" test -x "$maze"; then
  other_user=yes
  printf '#!/bin/sh\nexec %s "$@"\n' "${as_user[*]} $(printf %q "$maze")" >"$work/as-nobody"
  chmod 755 "$work/as-nobody"
fi

# Folders: a free one, one that cannot be written (read-only mounted for root, who may write
# anywhere else), and links between them.
free=$work/free ro=$work/ro links=$work/links
mkdir "$free" "$ro" "$links"
echo old >"$free/target.png"
ln -s ../free/target.png "$ro/link.png"
if [[ $root == yes ]]; then
  if mount --bind "$ro" "$ro" 2>/dev/null && mounts+=("$ro") &&
    mount -o remount,bind,ro "$ro" 2>/dev/null; then
    ro_reason="Read-only file system"
  else
    ro_reason=""
  fi
else
  echo old >"$ro/writable.png"
  chmod 666 "$ro/writable.png"
  chmod 555 "$ro"
  ro_reason="the folder $ro may not be written"
fi
ln -s ../ro/new.png "$links/into-ro.png"
ln -s ../ro/new.pdf "$links/into-ro.pdf"
ln -s missing.png "$links/dangling.png"
ln -s loop-b.png "$links/loop-a.png"
ln -s loop-a.png "$links/loop-b.png"
ln -s ../free "$links/folder.png"  # named as a picture, so that only where it leads is refused
long=$(printf 'n%.0s' {1..251}).png  # 255 bytes, the longest name a folder takes
japanese=$(printf '迷%.0s' {1..83}).png  # 253 bytes
echo old >"$free/$long"

# name | status | stdout | stderr | arguments
expect "a name of 255 bytes" 0 "*" "" -- --picture "$free/$long" 6 6
expect "a new name of 253 bytes in UTF-8" 0 "*" "" -- --picture "$free/$japanese" 6 6
expect "a dangling link writes the file it names" 0 "*" "" -- --picture "$links/dangling.png" 6 6
expect "a link loop is refused" 1 "" "korvane-maze: cannot write $links/loop-a.png: Too many levels of symbolic links" -- --picture "$links/loop-a.png" 6 6
expect "a link to a folder is refused" 1 "" "korvane-maze: cannot write $links/folder.png: Is a directory" -- --picture "$links/folder.png" 6 6
if [[ -n $ro_reason ]]; then
  expect "a link into a folder that cannot be written" 1 "" "korvane-maze: cannot write $links/into-ro.png: $ro_reason" -- --picture "$links/into-ro.png" 6 6
  expect "a book through such a link" 1 "" "korvane-maze: cannot write $links/into-ro.pdf: $ro_reason" -- --book "$links/into-ro.pdf" 6 6
  expect "a link in a read-only folder to a writable file" 0 "*" "" -- --picture "$ro/link.png" 6 6
  if [[ $root == no ]]; then
    expect "a writable file in a folder that cannot be written names the folder" 1 "" "korvane-maze: cannot write $ro/writable.png: $ro_reason" -- --picture "$ro/writable.png" 6 6
  fi
else
  echo "skip: no folder that cannot be written (mount not permitted)"
fi
check "a long name replaced, nothing else left" "$long target.png $japanese" "$(listing "$free")"
check "  and written whole" "PNG" "$(head -c 4 "$free/$long" | tail -c 3)"
check "the dangling link stays a link" "missing.png" "$(readlink "$links/dangling.png")"
check "  and the file it named is written" "PNG" "$(head -c 4 "$links/missing.png" | tail -c 3)"
check "the loop stays as it was" "loop-b.png loop-a.png" "$(readlink "$links/loop-a.png" "$links/loop-b.png" | xargs)"
check "the link in the read-only folder stays a link" "../free/target.png" "$(readlink "$ro/link.png")"
if [[ -n $ro_reason ]]; then
  check "  and the file it names is written" "PNG" "$(head -c 4 "$free/target.png" | tail -c 3)"
fi

# A link planted by another user in a shared folder such as /tmp is not followed, as the system
# would not follow it: it could lead over any file of the user's.
if [[ $root == yes ]]; then
  shared=$work/shared
  mkdir "$shared" && chmod 1777 "$shared"
  echo mine >"$free/mine.png"
  ln -s "$free/mine.png" "$shared/planted.png" && chown -h nobody "$shared/planted.png"
  expect "a link planted in a shared folder" 1 "" "korvane-maze: cannot write $shared/planted.png: Permission denied" -- --picture "$shared/planted.png" 6 6
  check "  leaves the file it names alone" "mine" "$(cat "$free/mine.png")"
  # The same for a link anywhere in the path, whether or not the system's rule is on: a planted
  # link to a folder, and one reached through one's own link; a link of one's own, or of the
  # shared folder's owner, is followed.
  chosen=$work/chosen shared2=$work/shared2 theirs=$work/theirs
  mkdir "$chosen" "$shared2" "$theirs"
  chmod 1777 "$shared2" "$theirs"
  chown nobody "$theirs"
  ln -s "$chosen" "$shared/planted-folder" && chown -h nobody "$shared/planted-folder"
  ln -s "$chosen" "$shared2/planted-folder" && chown -h nobody "$shared2/planted-folder"
  ln -s "$shared2" "$shared/own-way"
  ln -s "$free" "$shared/own-folder"
  ln -s "$free" "$theirs/owners-folder" && chown -h nobody "$theirs/owners-folder"
  echo "symlinks: $(sysctl -n fs.protected_symlinks 2>/dev/null)"
  expect "a link to a folder planted in a shared folder" 1 "" "korvane-maze: cannot write $shared/planted-folder/x.png: Permission denied" -- --picture "$shared/planted-folder/x.png" 6 6
  expect "  reached through one's own link" 1 "" "korvane-maze: cannot write $shared/own-way/planted-folder/x.png: Permission denied" -- --picture "$shared/own-way/planted-folder/x.png" 6 6
  expect "  or after the file's own name (x.png/..)" 1 "" "korvane-maze: cannot write $shared/planted-folder/../x.png: Permission denied" -- --picture "$shared/planted-folder/../x.png" 6 6
  check "  nothing is written where they lead" "" "$(listing "$chosen")$(ls "$work/x.png" 2>/dev/null)"
  expect "one's own link to a folder in a shared folder is followed" 0 "*" "" -- --picture "$shared/own-folder/own.png" 6 6
  expect "the shared folder's owner's link is followed" 0 "*" "" -- --picture "$theirs/owners-folder/owners.png" 6 6
  check "  and the files are written where they lead" "PNG PNG" "$(head -c 4 "$free/own.png" | tail -c 3) $(head -c 4 "$free/owners.png" | tail -c 3)"
fi

# Another user's file in a sticky folder (/tmp's rule: only the file's owner or the folder's
# may replace it), though the file itself may be written by all: refused before the work, with
# that rule named. The user's own file there is replaced.
if [[ $other_user == yes ]]; then
  sticky=$work/sticky
  mkdir "$sticky" && chmod 1777 "$sticky"
  echo old >"$sticky/roots.png" && chmod 666 "$sticky/roots.png"
  echo old >"$sticky/roots.pdf" && chmod 666 "$sticky/roots.pdf"
  echo old >"$sticky/nobodys.png" && chown nobody "$sticky/nobodys.png"
  maze=$work/as-nobody expect "another user's file in a sticky folder" 1 "" "korvane-maze: cannot write $sticky/roots.png: its folder is sticky, so only the file's owner or the folder's may replace it" -- --picture "$sticky/roots.png" 6 6
  maze=$work/as-nobody expect "  a book too" 1 "" "korvane-maze: cannot write $sticky/roots.pdf: its folder is sticky, so only the file's owner or the folder's may replace it" -- --book "$sticky/roots.pdf" 6 6
  check "  they keep their content" "old old" "$(cat "$sticky/roots.png" "$sticky/roots.pdf" | xargs)"
  maze=$work/as-nobody expect "one's own file in a sticky folder" 0 "*" "" -- --picture "$sticky/nobodys.png" 6 6
  check "  is replaced" "PNG nobody" "$(head -c 4 "$sticky/nobodys.png" | tail -c 3) $(stat -c %U "$sticky/nobodys.png")"
  check "  nothing else is left" "nobodys.png roots.pdf roots.png" "$(listing "$sticky")"
else
  echo "skip: another user's file in a sticky folder needs root and a user who may run $maze"
fi

# A file mounted over another cannot be replaced: refused before the work.
if [[ $root == yes ]]; then
  echo old >"$free/mounted.png"
  echo other >"$work/other.png"
  if mount --bind "$work/other.png" "$free/mounted.png" 2>/dev/null; then
    mounts+=("$free/mounted.png")
    expect "a file mounted over another" 1 "" "korvane-maze: cannot write $free/mounted.png: it is mounted over another file and cannot be replaced" -- --picture "$free/mounted.png" 6 6
    check "  keeps its content" "other" "$(cat "$free/mounted.png")"
  else
    echo "skip: mount --bind not permitted"
  fi
else
  echo "skip: mounts need root"
fi

# Pictures taller or wider than a million pixels: PNG allows 2^31 - 1 a side.
if [[ -n $short ]]; then
  echo "skip: pictures of a million pixels, here as in the first run"
else
  convert -size 36x60 xc:white -type TrueColor "BMP3:$work/rgb.bmp"  # 24 bits, 6-pixel tiles
  expect "a tall palette PNG" 0 "*" "" -- --design BLACKMAP --picture "$free/tall.png" 6 100001
  expect "a wide palette PNG" 0 "*" "" -- --design BLACKMAP --picture "$free/wide.png" 100001 6
  expect "a tall 24-bit PNG" 0 "*" "" -- --design "$work/rgb.bmp" --picture "$free/rgb.png" 6 166668
  check "  tall" "PNG image data, 60 x 1000010, 1-bit colormap, non-interlaced" "$(file -b "$free/tall.png")"
  check "  wide" "PNG image data, 1000010 x 60, 1-bit colormap, non-interlaced" "$(file -b "$free/wide.png")"
  check "  24-bit" "PNG image data, 36 x 1000008, 8-bit/color RGB, non-interlaced" "$(file -b "$free/rgb.png")"
  rm -f "$free"/{tall,wide,rgb}.png
fi

# Design files that are no bitmap say which file and why, at once.
mkfifo "$work/pipe.bmp"
ln -s nowhere.bmp "$work/dangling.bmp"
convert -size 6x10 xc:white "BMP3:$work/tiny.bmp"
cannot="korvane-maze: ファイル"
expect "a design that is a folder" 1 "" "$cannot $free を開けません (Is a directory)。" -- --design "$free" 6 6
expect "a design that is a pipe" 1 "" "$cannot $work/pipe.bmp を開けません (not a regular file)。" -- --design "$work/pipe.bmp" 6 6
expect "a design that is a device" 1 "" "$cannot /dev/zero を開けません (not a regular file)。" -- --design /dev/zero 6 6
expect "a design behind a dangling link" 1 "" "$cannot $work/dangling.bmp を開けません (No such file or directory)。" -- --design "$work/dangling.bmp" 6 6
expect "a design too small to use" 1 "" "korvane-maze: $work/tiny.bmp is too small to be a design: *" -- --design "$work/tiny.bmp" 6 6
if [[ $root == no ]]; then
  cp "$work/tiny.bmp" "$work/secret.bmp" && chmod 0 "$work/secret.bmp"
  expect "a design that may not be read" 1 "" "$cannot $work/secret.bmp を開けません (Permission denied)。" -- --design "$work/secret.bmp" 6 6
fi

# What replacing keeps: mode, extended attributes, and as root the owner and group.
echo old >"$free/kept.png"
chmod 640 "$free/kept.png"
[[ $root == yes ]] && chown 12345:23456 "$free/kept.png"
attributes=no
setfattr -n user.origin -v korvane "$free/kept.png" 2>/dev/null && attributes=yes
before=$(stat -c "%a %u %g" "$free/kept.png")
expect "replacing a file" 0 "*" "" -- --picture "$free/kept.png" 6 6
check "  keeps mode, owner and group" "$before" "$(stat -c "%a %u %g" "$free/kept.png")"
if [[ $attributes == yes ]]; then
  check "  keeps extended attributes" "korvane" "$(getfattr --only-values -n user.origin "$free/kept.png" 2>/dev/null)"
else
  echo "skip: no user extended attributes here"
fi

# A folder with a default ACL: a new file gets what touch would give it there (the ACL, masked
# by the mode asked for, the mask ignored), and a replaced file keeps its own ACL or its having
# none; with unnamed temporary files and with named ones.
acl=$work/acl
mkdir "$acl"
if ! command -v setfacl >/dev/null; then
  echo "skip: no setfacl (Debian's acl)"
elif ! setfacl -m d:g:nogroup:rwx,d:u::rwx,d:g::rwx,d:o::--- "$acl" 2>/dev/null; then
  echo "skip: no ACLs on this file system"
else
  mask_before=$(umask)
  umask 022
  acl_kinds=(unnamed)
  [[ -n $no_unnamed_files ]] && acl_kinds+=(named)
  for kind in "${acl_kinds[@]}"; do
    preload=()
    [[ $kind == named ]] && preload=(LD_PRELOAD="$no_unnamed_files")
    touch "$acl/touched-$kind"
    echo old >"$acl/own-$kind.png" && setfacl -m u:root:r,m::r "$acl/own-$kind.png"
    echo old >"$acl/none-$kind.png" && setfacl -b "$acl/none-$kind.png" && chmod 640 "$acl/none-$kind.png"
    before="$(getfacl -cp "$acl/own-$kind.png") $(getfacl -cp "$acl/none-$kind.png")"
    for name in new own none; do
      env "${preload[@]}" "$maze" --picture "$acl/$name-$kind.png" 6 6 >/dev/null
      check "a default ACL, $kind temporary file: $name.png written" 0 $?
    done
    check "  a new file has what touch gives" "$(getfacl -cp "$acl/touched-$kind")" "$(getfacl -cp "$acl/new-$kind.png")"
    if [[ $(stat -c %a "$acl/touched-$kind") == 660 ]]; then
      check "  that is, no access for others, the group's write kept" "660" "$(stat -c %a "$acl/new-$kind.png")"
    else  # FUSE without ACLs of its own: the kernel applies the mask before the folder's ACL
      echo "skip: touch's file has no 660 from the default ACL here"
    fi
    check "  a replaced file keeps its ACL, or its having none" "$before" "$(getfacl -cp "$acl/own-$kind.png") $(getfacl -cp "$acl/none-$kind.png")"
  done
  umask "$mask_before"
fi

# Signals during a write (a 17 MB picture): nothing is left but the old file; a SIGKILL leaves at
# most one hidden file. strace sends the signal on the program's 100th write, well into the
# picture: the maze's codes take a write or two, the picture more than 250.
if [[ -n $short ]]; then
  echo "skip: the signals, here as in the first run"
else
  convert -size 120x200 xc:white -type TrueColor "BMP3:$work/rgb20.bmp"
  # big_picture FOLDER SIGNAL [VARIABLE=VALUE...]: writes FOLDER/big.bmp with SIGNAL sent on the
  # 100th write, strace's log in FOLDER.log, the messages in FOLDER.err; its status is the run's.
  # Every signal at its default action, as a shell that runs the test in the background ignores
  # SIGINT and SIGQUIT; LeakSanitizer cannot work under strace, so the sanitizer build looks for no
  # leaks here.
  big_picture() {
    local folder=$1 signal=$2
    shift 2
    strace -f -y -o "$folder.log" -e trace=write -e inject=write:signal="$signal":when=100 \
      env --default-signal ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
      "$@" "$maze" --design "$work/rgb20.bmp" --picture "$folder/big.bmp" 120 120 \
      >/dev/null 2>"$folder.err"
  }
  kinds=(unnamed)
  [[ -n $no_unnamed_files ]] && kinds+=(named)
  for kind in "${kinds[@]}"; do
    preload=()
    [[ $kind == named ]] && preload=(LD_PRELOAD="$no_unnamed_files")
    for signal in TERM INT HUP QUIT USR1 USR2 ALRM XCPU VTALRM PROF PIPE KILL; do
      name="SIG$signal, $kind temporary file"
      folder=$work/signal-$signal-$kind
      mkdir "$folder"
      echo old >"$folder/big.bmp"
      { big_picture "$folder" "$signal" "${preload[@]}"; } 2>/dev/null  # without the shell's word
      status=$?
      written=$(grep -B1 -m1 -e "--- SIG$signal" -e "+++ killed by SIG$signal" "$folder.log" | head -1)
      check "$name: the signal came while the file was written" 1 "$(grep -c "write([0-9]*<$folder/" <<<"$written")"
      if [[ $kind == named ]]; then
        check "$name: the file written was a hidden one beside the target" 1 \
          "$(grep -c "write([0-9]*<$folder/\." <<<"$written")"
      fi
      check "$name: the run ends by the signal" "$((128 + $(kill -l "$signal")))" "$status"
      check "$name: the old file is kept" "old" "$(cat "$folder/big.bmp")"
      hidden=$(ls -A "$folder" | grep -c '^\.')
      if [[ $signal == KILL ]]; then
        check "$name: at most one hidden file" 1 "$((hidden <= 1))"
      else
        check "$name: nothing left behind" "big.bmp" "$(listing "$folder")"
      fi
    done
  done
  # SIGXFSZ is ignored, so that a file-size limit fails the write with its reason (below).
  folder=$work/signal-XFSZ
  mkdir "$folder"
  echo old >"$folder/big.bmp"
  big_picture "$folder" XFSZ
  check "SIGXFSZ is ignored: the run ends well" 0 $?
  check "  and the picture is written whole" 17280054 "$(stat -c %s "$folder/big.bmp")"  # 2400 x 2400 x 3 and the header

  # A target that becomes a pipe during the work: the run is stopped at its 100th write, a pipe is
  # made in the target's place, and the run goes on. Judged again just before the new file would
  # take its place, the pipe is refused and left as it is.
  folder=$work/becomes-pipe
  mkdir "$folder"
  echo old >"$folder/big.bmp"
  big_picture "$folder" STOP &
  run=$!
  stopped() { grep -q -e "--- stopped by SIGSTOP ---" "$folder.log" 2>/dev/null; }
  wait_until 60 stopped && rm "$folder/big.bmp" && mkfifo "$folder/big.bmp"
  kill -CONT "$(awk '{ print $1; exit }' "$folder.log")"  # strace's lines begin with the pid
  wait "$run"
  check "a target that became a pipe: status" 1 $?
  said "  the message" "korvane-maze: cannot write $folder/big.bmp: not a regular file" "$(cat "$folder.err")"
  check "  it is still a pipe" p "$(stat -c %A "$folder/big.bmp" | head -c 1)"
  check "  nothing else is left" "big.bmp" "$(listing "$folder")"
fi

# Limits: a file-size limit fails the write with its reason; too few descriptors are named as
# such (Qt's platform plugin and fontconfig would fail for want of them, and say other things).
echo old >"$free/limited.pdf"
err=$( (ulimit -f 20; "$maze" --count 50 --design CASLEMAP --book "$free/limited.pdf" 30 20) 2>&1 >/dev/null)
check "a file-size limit: status" 1 $?
said "  the message" "korvane-maze: cannot write $free/limited.pdf: File too large" "$err"
check "  the old file is kept" old "$(cat "$free/limited.pdf")"
limits=(4 5 6)
if [[ -n ${KORVANE_SANITIZED:-} ]]; then
  # The sanitizers' runtime needs two descriptors of its own to look at memory (a pipe).
  echo "skip: ulimit -n 4 in the sanitizer build"
  limits=(5 6)
fi
# Descriptors handed down (ctest leaves some open) are closed first, so that the limit is the
# program's own; bash's own (255) is closed on exec.
only_standard_descriptors() {
  local fd
  for fd in $(ls "/proc/$BASHPID/fd"); do
    if ((fd > 2 && fd != 255)); then eval "exec $fd>&-"; fi
  done
}
for n in "${limits[@]}"; do
  err=$( (only_standard_descriptors; ulimit -n $n; "$maze" --book "$free/limited.pdf" 8 8) 2>&1 >/dev/null)
  check "ulimit -n $n: status" 1 $?
  said "  the message" "korvane-maze: cannot write $free/limited.pdf: Too many open files" "$err"
done
check "  the old file is kept, no hidden file left" "old 0" \
  "$(cat "$free/limited.pdf") $(ls -A "$free" | grep -c '^\.')"

# Closed standard descriptors are opened on /dev/null first: no file the program writes takes
# their place (the size warnings of a 0 x 0 maze once went into the book, before its %PDF).
"$maze" --book "$free/closed.pdf" 0 0 <&- >&- 2>&-
check "closed standard descriptors: status" 0 $?
check "  the book begins as a PDF" "%PDF" "$(head -c 4 "$free/closed.pdf")"
"$maze" --picture "$free/closed.png" 0 0 <&- >/dev/null 2>&-
check "  the picture begins as a PNG" "PNG" "$(head -c 4 "$free/closed.png" | tail -c 3)"
rm -f "$free/closed.pdf" "$free/closed.png"
# Standard output closed or full where the run means to write to it is a write error: exit 1,
# and nothing put in place.
for way in closed full; do
  for run in codes picture help; do
    case $run in
      codes) arguments=(6 6) ;;
      picture) arguments=(--picture "$free/$way.png" 6 6) ;;
      help) arguments=(--help) ;;
    esac
    if [[ $way == closed ]]; then
      err=$("$maze" "${arguments[@]}" 2>&1 >&-)
      status=$? reason="Bad file descriptor"
    else
      err=$("$maze" "${arguments[@]}" 2>&1 >/dev/full)
      status=$? reason="No space left on device"
    fi
    check "standard output $way, $run: exit 1" 1 "$status"
    said "  the message" "korvane-maze: write error on standard output: $reason" "$err"
  done
  check "  no picture is put in place" "" "$(find "$free" -maxdepth 1 \( -name "$way.png" -o -name ".$way*" \))"
done

# Attributes that forbid replacing (chattr +a, +i) are refused before the work.
echo old >"$free/marked.png"
for attribute in a i; do
  if chattr "+$attribute" "$free/marked.png" 2>/dev/null; then
    kind=$([[ $attribute == a ]] && echo append-only || echo immutable)
    expect "an $kind target" 1 "" "korvane-maze: cannot write $free/marked.png: it is $kind and cannot be replaced" -- --picture "$free/marked.png" 6 6
    chattr "-$attribute" "$free/marked.png"
  else
    echo "skip: chattr +$attribute not supported here (needs root and a file system with attributes)"
  fi
done
check "  the marked file keeps its content" old "$(cat "$free/marked.png")"
rm "$free/marked.png"

# Qt's variables that turn warnings into aborts do not reach the program's own messages.
QT_FATAL_WARNINGS=1 QT_FATAL_CRITICALS=1 expect "QT_FATAL_WARNINGS set" 0 "" "" -- --book "$free/fatal.pdf" 6 6
check "  the book is written" "%PDF" "$(head -c 4 "$free/fatal.pdf")"

# Names in messages show what a terminal would hide: stray bytes by their values, control and
# invisible characters (zero-width, line and paragraph separators) by their codes.
odd=$'a\xff\xfe\xe2\x80\x8bb\xe2\x80\xa8c\xef\xbb\xbf'  # U+200B, U+2028 and U+FEFF in UTF-8 in any locale
expect "a name with stray bytes and invisible characters" 1 "" "korvane-maze: cannot write $work/a\\\\xFF\\\\xFEU+200BbU+2028cU+FEFF/x.png: No such file or directory" -- --picture "$work/$odd/x.png" 6 6

# The same table in the other conditions, each run by itself: the locales (made here, no system
# change needed), nobody where root runs the table, and a FUSE mount (bindfs's) where unnamed
# temporary files cannot be made, so that the writer takes its hidden named one. What no
# condition changes runs again only as nobody here and as root on the FUSE mount, where the
# signals meet a writer with a named temporary file of the system's own.
if [[ -z ${HOSTILE_FILES_NESTED:-} ]]; then
  locales=(C.UTF-8 C)
  mkdir "$work/locale"
  for made in ja_JP.UTF-8 de_DE.UTF-8; do
    if localedef -i "${made%.UTF-8}" -f UTF-8 "$work/locale/$made" >/dev/null 2>&1; then
      locales+=("$made")
    else
      fail "locale $made could not be made (Debian's locales)"
    fi
  done
  users=(self)
  if [[ $other_user == yes ]]; then
    users+=(nobody)
  elif [[ $root == yes ]]; then
    echo "skip: nobody cannot run $maze"
  fi
  if [[ -n ${KORVANE_SANITIZED:-} ]]; then
    # Under the sanitizers the program's own memory is what is looked at, which locales and
    # users do not change: only the other writer, with its named temporary file, runs again.
    locales=(C.UTF-8) users=(self)
  fi
  places=(here)
  mkdir -m 1777 "$work/below" "$work/fuse"
  if ! command -v bindfs >/dev/null; then
    echo "skip: no FUSE file system without unnamed temporary files (Debian's bindfs)"
  elif ! why=$(bindfs "$work/below" "$work/fuse" 2>&1); then
    echo "skip: no FUSE mount here: ${why:-bindfs failed}"
  else
    mounts+=("$work/fuse")
    places+=(fuse)
  fi
  for place in "${places[@]}"; do
    for user in "${users[@]}"; do
      for run_locale in "${locales[@]}"; do
        condition=$place/$user/$run_locale
        [[ $condition == here/self/C.UTF-8 ]] && continue  # this run
        run=(env HOSTILE_FILES_NESTED=1 HOSTILE_FILES_LOCALE="$run_locale" LOCPATH="$work/locale")
        [[ $place == fuse ]] && run+=(TMPDIR="$work/fuse")
        [[ $condition != here/nobody/C.UTF-8 && $condition != fuse/self/C.UTF-8 ]] &&
          run+=(HOSTILE_FILES_SHORT=1)
        [[ $user == nobody ]] && run=("${as_user[@]}" "${run[@]}")
        "${run[@]}" bash "$0" "$maze" "$no_unnamed_files" || fail "the table $condition"
      done
    done
  done
fi

exit $((failures > 0))
