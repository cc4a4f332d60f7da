#!/usr/bin/env bash
# Without a display (DISPLAY unset, or naming a display where no server runs)
# the reader says so in one line with the reason, closes down and ends at
# once with a non-zero status, rather than waiting in a window nobody sees.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
mag="$1"
work="$E2E_TMP"
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  for f in "$work"/*.out; do [ -f "$f" ] && { echo "--- $f:" >&2; cat "$f" >&2; }; done
  exit 1
}

# A display number with no server behind it: no socket and no lock file.
free_display() {
  local n
  for n in $(seq 1000 1999); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then echo ":$n"; return 0; fi
  done
  return 1
}
unused=$(free_display) || fail "no unused display number found"

# name, then the environment of the run
check() {
  local name="$1"; shift
  local start end status ms
  start=$(date +%s%N)
  env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" SDL_AUDIODRIVER=dummy \
    timeout 60 "$mag" >"$work/$name.out" 2>"$work/$name.err.out"
  status=$?
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000000 ))
  [ "$status" -ne 124 ] || fail "$name: the reader was still running after 60 s"
  [ "$status" -ne 0 ] || fail "$name: exit status 0"
  local lines
  lines=$(grep -c "^No display could be opened: ." "$work/$name.out")
  [ "$lines" = "1" ] || fail "$name: $lines lines saying that no display could be opened"
  grep -q "^Closing down...$" "$work/$name.out" || fail "$name: no shutdown line"
  [ ! -s "$work/$name.err.out" ] || fail "$name: something on the error output"
  [ "$ms" -le 2000 ] || fail "$name: took $ms ms"
  echo "$name: status $status after $ms ms: $(grep '^No display' "$work/$name.out")"
}

check unset -u DISPLAY
check unused DISPLAY="$unused"
echo "no display: ok"
