#!/usr/bin/env bash
# The options window under a real X server: the user drags it, picks window
# mode and no sound with the mouse, presses RUN! and the reader starts with
# those choices; a close request while its logo shows then ends it cleanly.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
mag="$1"

# The options window, drawn (the host may make a window anew right after
# opening it; the one that shows its picture is the one that stays).
window_drawn() {
  e2e_find_window "Talmora #2 options window" || return 1
  local brightness
  brightness=$(xwd -id "$E2E_WID" -silent 2>/dev/null | /usr/bin/convert xwd:- -colorspace Gray -format "%[fx:mean]" info: 2>/dev/null)
  [ -n "$brightness" ] && e2e_gt "$brightness" 0.05
}
window_position() {
  xdotool getwindowgeometry "$wid" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p'
}
moved_to() { [ "$(window_position)" = "$1 $2" ]; }
# A rectangle of the window (window coordinates) as it is on the screen now.
window_region() {
  local x y
  read -r x y < <(window_position)
  xwd -root -silent | /usr/bin/convert xwd:- -crop "$3x$4+$((x + $1))+$((y + $2))" +repage rgb:- | md5sum
}
region_changed() { [ "$(window_region "${@:2}")" != "$1" ]; }
# Clicks a gadget and waits until it shows its new state.
click_gadget() {
  local before
  before=$(window_region $(($1 - 40)) $(($2 - 8)) 80 16)
  xdotool mousemove --window "$wid" "$1" "$2" click 1
  e2e_until "the gadget at $1,$2 to change" region_changed "$before" $(($1 - 40)) $(($2 - 8)) 80 16
}

e2e_start_x
e2e_start_mag "$mag"
e2e_wait_output "^warp3d.library init ..ok$"
e2e_until "the options window drawn" window_drawn
wid=$E2E_WID

# Drag it by the backdrop, away from the gadgets; the window follows the
# pointer while the button is held, so the button is let go once it is there.
read -r x0 y0 < <(window_position)
xdotool mousemove --window "$wid" 270 200 mousedown 1
for step in 1 2 3 4 5; do xdotool mousemove_relative -- 10 8; done
e2e_until "the window following the pointer by 50,40 from $x0,$y0" moved_to $((x0 + 50)) $((y0 + 40))
xdotool mouseup 1
read -r x1 y1 < <(window_position)
[ "$x1 $y1" = "$((x0 + 50)) $((y0 + 40))" ] || e2e_fail "the window went on to $x1,$y1 after the drag"

click_gadget 180 36                                   # System: WINDOW MODE
for i in 1 2 3; do click_gadget 180 66; done          # Sound: NOSOUND
# E2E_SHOT=file.png keeps a picture of the window in this state.
[ -n "${E2E_SHOT:-}" ] && e2e_screenshot "$E2E_SHOT"
grep -q "load engine" "$E2E_OUT" && e2e_fail "the reader started before RUN!"
xdotool mousemove --window "$wid" 138 136 click 1     # RUN!

e2e_wait_output "^load engine$"
e2e_wait_output "^create Warp3D context success!$"
grep -qx "system: windowed mode" "$E2E_OUT" || e2e_fail "window mode was not chosen"
grep -qx "sound: nosound" "$E2E_OUT" || e2e_fail "no sound was not chosen"
grep -q "ptplay\|load sounds" "$E2E_OUT" && e2e_fail "sound was set up without sound"
e2e_wait_window "Talmora #2" >/dev/null
e2e_close_and_expect_clean_exit
echo "options: ok"
e2e_cleanup
