#!/usr/bin/env bash
# Frame pacing of the real reader under Xvfb, run by hand (not a test):
#   bench/frame_pacing.sh build/mag [PAGE_TURNS]
# Opens the introduction in a window with --frame-stats, turns pages down and
# up (each turn fades the page out and in, one presented frame per display
# frame), scrolls with a held cursor key, opens the scene list (its highlight
# pulses every frame), then closes the reader and prints its frame figures
# with the machine's load. Xvfb reports no refresh rate and no vertical sync,
# so frames follow our own clock at 60 Hz. Measure on a quiet machine.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../tests/e2e/lib.sh"
mag="$1"
turns="${2:-12}"

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
e2e_start_x
e2e_start_mag "$mag" --window --frame-stats
e2e_wait_output "^all textures upload to the video memory!$" 60 || e2e_fail "start-up did not finish"
wid=$(e2e_wait_window "Talmora #2") || e2e_fail "no reader window"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key space
sleep 4
for i in $(seq 1 "$turns"); do xdotool key Next; sleep 1.2; done
for i in $(seq 1 "$turns"); do xdotool key Prior; sleep 1.2; done
xdotool keydown Down; sleep 4; xdotool keyup Down
xdotool key s; sleep 10
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
e2e_close_and_expect_clean_exit
grep "^frame stats:" "$E2E_OUT" || e2e_fail "no frame figures"
e2e_cleanup
