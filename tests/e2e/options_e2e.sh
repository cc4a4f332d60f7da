#!/usr/bin/env bash
# The options window under a real X server: the user drags it, picks window
# mode and no sound with the mouse, presses RUN! and the reader starts with
# those choices; a close request then ends it cleanly.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
mag="$1"

e2e_start_x
e2e_start_mag "$mag"
e2e_wait_output "^warp3d.library init ..ok$" 20 || e2e_fail "the rasteriser library was not opened"
e2e_wait_window "Talmora #2 options window" >/dev/null || e2e_fail "the options window did not open"
# The window prints nothing once open; give the host a moment to settle it.
sleep 1
wid=$(e2e_wait_window "Talmora #2 options window") || e2e_fail "the options window went away"

window_position() {
  xdotool getwindowgeometry "$wid" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p'
}

# Drag it by the backdrop, away from the gadgets.
read -r x0 y0 < <(window_position)
xdotool mousemove --window "$wid" 270 200 mousedown 1
for step in 1 2 3 4 5; do xdotool mousemove_relative -- 10 8; sleep 0.05; done
xdotool mouseup 1
sleep 0.3
read -r x1 y1 < <(window_position)
[ "$((x1 - x0))" = "50" ] && [ "$((y1 - y0))" = "40" ] || e2e_fail "dragging moved the window from $x0,$y0 to $x1,$y1"

click_at() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep 0.2; }
click_at 180 36                                # System: WINDOW MODE
for i in 1 2 3; do click_at 180 66; done       # Sound: NOSOUND
# E2E_SHOT=file.png keeps a picture of the window in this state.
[ -n "${E2E_SHOT:-}" ] && e2e_screenshot "$E2E_SHOT"
grep -q "load engine" "$E2E_OUT" && e2e_fail "the reader started before RUN!"
click_at 138 136                               # RUN!

e2e_wait_output "^load engine$" 10 || e2e_fail "RUN! did not start the reader"
e2e_wait_output "^create Warp3D context success!$" 30 || e2e_fail "no drawing context"
grep -qx "system: windowed mode" "$E2E_OUT" || e2e_fail "window mode was not chosen"
grep -qx "sound: nosound" "$E2E_OUT" || e2e_fail "no sound was not chosen"
grep -q "ptplay\|load sounds" "$E2E_OUT" && e2e_fail "sound was set up without sound"
e2e_wait_window "Talmora #2" >/dev/null || e2e_fail "the reader's window did not open"
sleep 0.5
e2e_close_and_expect_clean_exit
echo "options: ok"
e2e_cleanup
