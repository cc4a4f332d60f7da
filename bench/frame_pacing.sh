#!/usr/bin/env bash
# Frame pacing of the real reader under Xvfb, run by hand (not a test):
#   bench/frame_pacing.sh build/mag [PAGE_TURNS]
# Opens the introduction in a window with --frame-stats, turns pages down and
# up (each turn fades the page out and in, one presented frame per display
# frame), scrolls with a held cursor key, opens the scene list (its highlight
# pulses every frame), then closes the reader and prints its frame figures
# with the machine's load. Xvfb reports no refresh rate and no vertical sync,
# so frames follow our own clock at 60 Hz. Then, on the same X server, the
# peer (x_put_peer, built beside the benchmarks) hands over a bare 640x480
# image on its own clock for as long, under the same keys: what no program
# here can do better than.
# Measure on a quiet machine.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../tests/e2e/lib.sh"
mag="$1"
turns="${2:-12}"

# The reader's input, also sent while the peer runs: each xdotool costs the
# X server a connection and its key map, and shows in the figures.
drive() {
  xdotool key space
  sleep 4
  for i in $(seq 1 "$turns"); do xdotool key Next; sleep 1.2; done
  for i in $(seq 1 "$turns"); do xdotool key Prior; sleep 1.2; done
  xdotool keydown Down; sleep 4; xdotool keyup Down
  xdotool key s; sleep 10
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
e2e_start_x
e2e_start_mag "$mag" --window --frame-stats
e2e_wait_output "^all textures upload to the video memory!$" 60 || e2e_fail "start-up did not finish"
wid=$(e2e_wait_window "Talmora #2") || e2e_fail "no reader window"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
drive
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
e2e_close_and_expect_clean_exit
grep "^frame stats:" "$E2E_OUT" || e2e_fail "no frame figures"
peer="$(dirname "$mag")/x_put_peer"
if [ -x "$peer" ]; then
  "$peer" "$(awk -v t="$turns" 'BEGIN { print int(18 + 2.4 * t) }')" &
  drive
  wait $!
else
  echo "no $peer: build with MAG_BENCH=ON"
fi
e2e_cleanup
