#!/usr/bin/env bash
# Random input for a bounded time: the real reader under Xvfb (meant for the
# AddressSanitizer and UndefinedBehaviorSanitizer build) gets random keys
# (digits included), left and right clicks, wheel steps and scroll-bar drags
# all over its window, then a close request.
# Passes when no sanitizer reports anything, the reader says "Closing
# down..." and ends with status 0, and its resident memory at the end is at
# most 25% + 32 MiB above what it was after the first 20 seconds.
# Usage: soak.sh MAG [SECONDS (default 60)] [SEED]; the seed may also come
# from MAG_SOAK_SEED. The same seed gives the same input in the same order.
# Keys and clicks that end the reader (Q, Esc, the exit item) are left out,
# so that the reader is still running when the close request comes.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
mag="$1"
seconds="${2:-60}"
seed="${3:-${MAG_SOAK_SEED:-$(( $(date +%s%N) % 1000000 ))}}"
E2E_NOTE="soak seed $seed (replay: $0 $mag $seconds $seed)"
echo "$E2E_NOTE"
RANDOM=$seed

# A smaller quarantine, so that memory freed and held back by the checker does
# not hide or fake growth.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16"

keys=(1 2 3 4 5 6 7 8 9 0 s c o i Return KP_Enter Up Down KP_8 KP_2 Prior Next Home End Left Right
      KP_4 KP_6 KP_7 KP_1 KP_9 KP_3 space a shift+Up shift+Down)

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$E2E_MAGPID/status" 2>/dev/null; }
# A random point of the picture, away from the exit item (11..174, 409..421).
random_point() {
  local x y
  while :; do
    x=$((RANDOM % 640)); y=$((RANDOM % 480))
    if [ "$x" -lt 11 ] || [ "$x" -gt 174 ] || [ "$y" -lt 405 ] || [ "$y" -gt 425 ]; then break; fi
  done
  echo "$x $y"
}

e2e_start_x
e2e_start_mag "$mag"
e2e_start_from_options
e2e_reader_window

start=$SECONDS
baseline=""
actions=0
while [ $((SECONDS - start)) -lt "$seconds" ]; do
  e2e_alive || e2e_fail "the reader ended during the soak (seed $seed, after $actions actions)"
  if [ -z "$baseline" ] && [ $((SECONDS - start)) -ge 20 ]; then baseline=$(rss_kib); fi
  choice=$((RANDOM % 100))
  read -r x y < <(random_point)
  if [ "$choice" -lt 40 ]; then
    xdotool key "${keys[RANDOM % ${#keys[@]}]}"
  elif [ "$choice" -lt 60 ]; then
    e2e_click "$x" "$y" 1
  elif [ "$choice" -lt 70 ]; then
    e2e_click "$x" "$y" 3
  elif [ "$choice" -lt 85 ]; then
    e2e_move "$x" "$y"; xdotool click $((4 + RANDOM % 2))
  else
    # A drag on the scroll bar's track, from one random height to another.
    e2e_move $((621 + RANDOM % 19)) $((51 + RANDOM % 369)); xdotool mousedown 1
    for step in 1 2 3; do e2e_move $((621 + RANDOM % 19)) $((51 + RANDOM % 369)); done
    xdotool mouseup 1
  fi
  actions=$((actions + 1))
  sleep 0.05  # pacing, so that the host's event queue does not fill
done
[ -n "$baseline" ] || baseline=$(rss_kib)
final=$(rss_kib)
e2e_alive || e2e_fail "the reader ended during the soak (seed $seed, after $actions actions)"
echo "soak: $actions actions; resident memory $((baseline / 1024)) MiB after 20 s, $((final / 1024)) MiB at the end"
limit=$((baseline + baseline / 4 + 32 * 1024))
[ "$final" -le "$limit" ] || e2e_fail "resident memory grew from $baseline KiB to $final KiB (limit $limit KiB; seed $seed)"
e2e_close_and_expect_clean_exit
echo "soak: ok (seed $seed)"
e2e_cleanup
