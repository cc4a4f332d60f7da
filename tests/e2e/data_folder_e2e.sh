#!/usr/bin/env bash
# The real program given a data folder that lacks what the start needs: one
# line on the error output naming the folder, the first missing file and the
# reason, nothing on the standard output, status 1, and no window opened
# (no display is needed to tell).
set -uo pipefail
mag="$1"
data="$(cd "$(dirname "$mag")" && pwd)/data"
work="$(mktemp -d /tmp/mag-data-folder.XXXXXX)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs mag on the folder and checks what it said; $2 is the file it must name.
check() {
  local folder="$1" file="$2" reason="$3"
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy timeout 60 "$mag" --data "$folder" --window --nosound \
    >"$work/out" 2>"$work/err"
  local status=$?
  [ "$status" = "1" ] || fail "$folder: exit status $status, expected 1"
  [ ! -s "$work/out" ] || fail "$folder: the standard output got: $(cat "$work/out")"
  local want="mag: the data folder '$folder' lacks $file: $reason"
  [ "$(cat "$work/err")" = "$want" ] || fail "$folder: said '$(cat "$work/err")', expected '$want'"
}

mkdir "$work/empty"
check "$work/empty" background.rgb "No such file or directory"

[ -d "$data" ] || { echo "FAIL: no built data folder at $data"; exit 1; }
cp -r "$data" "$work/partial"
rm "$work/partial/full_picts/16bit-navig.raw"
rm "$work/partial/articles/intro.txt"
check "$work/partial" full_picts/16bit-navig.raw "No such file or directory"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "data folder: ok"
