#!/usr/bin/env bash
# A full tour of the reader in a real window: every section, an article
# opened and left with the mouse and with the keyboard, the scroll bar
# dragged, the lower panel, a music change, then the exit item.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
mag="$1"
shots="${E2E_SHOTS:-$(dirname "$mag")/e2e-shots}"
mkdir -p "$shots"

alive() { kill -0 "$E2E_MAGPID" 2>/dev/null || e2e_fail "the reader ended during: $1"; }

e2e_start_x
e2e_start_mag "$mag"

# The options window, when there is one: start with its default choices.
if xdotool search --sync --onlyvisible --name "^Talmora #2 options window\$" >/dev/null 2>&1 & sleep 3; kill $! 2>/dev/null; then :; fi
opt=$(xdotool search --name "^Talmora #2 options window\$" 2>/dev/null | head -1 || true)
if [ -n "$opt" ]; then
  xdotool windowfocus --sync "$opt" 2>/dev/null || true
  xdotool key Return
fi

e2e_wait_output "all textures upload to the video memory!" 60 || e2e_fail "start-up did not finish"
wid=$(e2e_wait_window "Talmora #2") || e2e_fail "no reader window"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
e2e_geometry "$wid"
sleep 0.5
xdotool key space                       # skip the logo
sleep 3
e2e_screenshot "$shots/intro.png" || e2e_fail "no screenshot"

# Reading the introduction: page down, drag the bar, the panel buttons.
xdotool key Next; sleep 1.2
e2e_move 636 58; xdotool mousedown 1; sleep 0.2
for row in 90 140 190 240; do e2e_move 636 $row; sleep 0.1; done
xdotool mouseup 1; sleep 0.5
e2e_click 335 455; sleep 1.5          # page down button
e2e_click 280 455; sleep 1.5          # home button
e2e_move 320 440; xdotool mousedown 1; sleep 0.6; xdotool mouseup 1; sleep 0.5   # line up held
xdotool key 3; sleep 0.5              # music track 3
alive "reading the introduction"

# The scene list, an article by mouse, back with Esc; by keyboard, back with
# the right button.
xdotool key s; sleep 5
e2e_screenshot "$shots/scene-list.png"
e2e_click 300 220; sleep 2.5
e2e_screenshot "$shots/article.png"
xdotool key Escape; sleep 5
xdotool key Down; sleep 0.4; xdotool key Return; sleep 2.5
e2e_move 400 200; xdotool click 3; sleep 5
alive "the scene section"

# The coding list and one of its articles.
xdotool key c; sleep 7
xdotool key Down; sleep 0.4; xdotool key Down; sleep 0.4; xdotool key Return; sleep 3
xdotool key Escape; sleep 5
alive "the coding section"

# The options page and a track chosen there.
xdotool key o; sleep 6
e2e_screenshot "$shots/options.png"
e2e_click 400 260; sleep 2
alive "the options page"

# Back to the introduction, then the exit item.
xdotool key i; sleep 4
e2e_click 50 415
e2e_wait_exit 30 || e2e_fail "the reader did not end after the exit item"
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"
grep -q "^Closing down...$" "$E2E_OUT" || e2e_fail "no shutdown line"
if grep -E "can't|failed|suck|false" "$E2E_OUT"; then e2e_fail "a failure line was printed"; fi

# The four screens differ from each other and none is blank.
for s in intro scene-list article options; do
  b=$(e2e_brightness "$shots/$s.png")
  awk -v b="$b" 'BEGIN { exit !(b > 0.03) }' || e2e_fail "$s screenshot is blank ($b)"
done
for pair in "intro scene-list" "scene-list article" "article options" "intro options"; do
  set -- $pair
  d=$(e2e_difference "$shots/$1.png" "$shots/$2.png")
  awk -v d="$d" 'BEGIN { exit !(d > 0.02) }' || e2e_fail "$1 and $2 look the same ($d)"
done
echo "tour: ok (screenshots in $shots)"
e2e_cleanup
