#!/usr/bin/env bash
# Without a display (DISPLAY unset, or naming a display where no server runs)
# the reader says so in one line with the reason (for a display that does
# not answer, what its socket said), closes down and ends at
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

# The reader ends within 2 s. A sanitizer build gets 10: its start and the
# leak check at the end take their own time on a loaded machine.
limit_ms=2000
if grep -qa "__asan_init\|__tsan_init" "$mag"; then limit_ms=10000; fi

# name, the reader's options, then the environment of the run
check() {
  local name="$1" options="$2"; shift 2
  local start end status ms
  start=$(date +%s%N)
  env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" SDL_AUDIODRIVER=dummy \
    timeout 60 "$mag" $options >"$work/$name.out" 2>"$work/$name.err.out"
  status=$?
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000000 ))
  [ "$status" -ne 124 ] || fail "$name: the reader was still running after 60 s"
  [ "$status" -ne 0 ] || fail "$name: exit status 0"
  local lines
  lines=$(grep -c "^No display could be opened: ." "$work/$name.out")
  [ "$lines" = "1" ] || fail "$name: $lines lines saying that no display could be opened"
  grep -q "^Closing down...$" "$work/$name.out" || fail "$name: no shutdown line"
  # Nothing on the error output, but the leak checker's list of the
  # suppressions it used (sanitizer builds).
  if grep -v -E '^(-+|Suppressions used:|  count +bytes template| +[0-9]+ +[0-9]+ .*|)$' \
       "$work/$name.err.out" | grep -q .; then
    fail "$name: something on the error output"
  fi
  [ "$ms" -le "$limit_ms" ] || fail "$name: took $ms ms (limit $limit_ms ms)"
  echo "$name: status $status after $ms ms: $(grep '^No display' "$work/$name.out")"
}

check unset "" -u DISPLAY
check unused "" DISPLAY="$unused"
# SDL does not say why it could not open that display; the line does.
grep -q "^No display could be opened: .*DISPLAY is $unused; /tmp/.X11-unix/X${unused#:}: No such file or directory)$" \
  "$work/unused.out" || fail "unused: the line does not say that the display's socket is missing"
check unset-window "--window" -u DISPLAY  # no options window to find out first
echo "no display: ok"
