#!/usr/bin/env bash
# The host's keys in a real window: F11 and Alt+Return switch between full
# screen and the window and back, M mutes the music and brings it back, F12
# saves the 640x480 picture as PNG in the pictures folder, the very picture
# on view. Under Xvfb, where OpenGL is Mesa's CPU rasteriser, frames go
# through SDL's software renderer.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
mag="$1"

export XDG_PICTURES_DIR="$E2E_TMP/pictures"
mkdir -p "$XDG_PICTURES_DIR"
e2e_start_x
e2e_start_mag "$mag" --window --frame-stats
e2e_wait_output "^all textures upload to the video memory!$" 60 || e2e_fail "start-up did not finish"
wid=$(e2e_wait_window "Talmora #2") || e2e_fail "no reader window"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key space  # skip the logo

# Waits until the reader's window has that size (sets E2E_W* on the way).
wait_size() {
  local want="$1" i
  for i in $(seq 1 200); do
    e2e_geometry "$wid"
    [ "${E2E_WW}x${E2E_WH}" = "$want" ] && return 0
    sleep 0.1
  done
  return 1
}
# Waits until the window's middle shows the picture (not black).
wait_picture() {
  local i
  for i in $(seq 1 200); do
    e2e_screenshot "$E2E_TMP/shot.png"
    local b
    b=$(/usr/bin/convert "$E2E_TMP/shot.png" -crop "200x200+$((E2E_WX + E2E_WW / 2 - 100))+$((E2E_WY + E2E_WH / 2 - 100))" \
        +repage -colorspace Gray -format "%[fx:mean]" info:)
    awk -v b="$b" 'BEGIN { exit !(b > 0.03) }' && return 0
    sleep 0.2
  done
  return 1
}
screen_size=$(xdpyinfo | awk '/dimensions:/ { print $2 }')

wait_size 640x480 || e2e_fail "the window is not 640x480 at start"
wait_picture || e2e_fail "no picture in the window"
xdotool key F11
wait_size "$screen_size" || e2e_fail "F11 did not fill the screen (${E2E_WW}x${E2E_WH})"
[ "$E2E_WX" = 0 ] && [ "$E2E_WY" = 0 ] || e2e_fail "full screen is not at the screen's corner"
wait_picture || e2e_fail "no picture in full screen"
e2e_screenshot "$E2E_TMP/full.png"
xdotool key F11
wait_size 640x480 || e2e_fail "F11 did not go back to the window (${E2E_WW}x${E2E_WH})"
xdotool key alt+Return
wait_size "$screen_size" || e2e_fail "Alt+Return did not fill the screen"
xdotool key alt+Return
wait_size 640x480 || e2e_fail "Alt+Return did not go back to the window"
wait_picture || e2e_fail "no picture after switching back"

xdotool key m
e2e_wait_output "^music: muted$" 20 || e2e_fail "M did not mute the music"
xdotool key m
e2e_wait_output "^music: on$" 20 || e2e_fail "M did not bring the music back"

# The screenshot is the picture on view: the same pixels as the window. The
# introduction's text may still be fading in: the picture must have settled,
# or the saved frame and the window's, grabbed a moment later, differ.
e2e_geometry "$wid"
e2e_wait_still "a settled picture before F12" 0 0 640 480
xdotool key F12
e2e_wait_output "^screenshot: " 20 || e2e_fail "F12 saved nothing"
shot=$(sed -n 's/^screenshot: //p' "$E2E_OUT" | head -1)
[ "$(dirname "$shot")" = "$XDG_PICTURES_DIR" ] || e2e_fail "the screenshot is not in the pictures folder: $shot"
[ "$(identify -format "%wx%h" "$shot")" = 640x480 ] || e2e_fail "the screenshot is not 640x480"
e2e_geometry "$wid"
e2e_screenshot "$E2E_TMP/window.png"
/usr/bin/convert "$E2E_TMP/window.png" -crop "640x480+${E2E_WX}+${E2E_WY}" +repage "$E2E_TMP/window-only.png"
differing=$(/usr/bin/compare -metric AE "$shot" "$E2E_TMP/window-only.png" null: 2>&1)
[ "$differing" = "0" ] || e2e_fail "the screenshot differs from the window in $differing pixels"

# A host key held down acts once: the presses the keyboard repeats while it
# is held are not new presses. M stays down until the X server's own
# auto-repeat has sent it again three times (xev, a second client listening
# to the reader's window, counts what the window is sent); then F12, whose
# line comes after every line the presses before it gave: between them
# there must be one "music: muted".
before=$(wc -l <"$E2E_OUT")
xev -id "$wid" -event keyboard >"$E2E_TMP/keys.log" 2>&1 &
xev_pid=$!
xev_listening() { xdotool key shift; grep -q "KeyPress" "$E2E_TMP/keys.log"; }
e2e_until "xev listening to the reader's window" xev_listening
m_presses_at_least() { [ "$(grep -A2 "^KeyPress" "$E2E_TMP/keys.log" | grep -c "keysym 0x6d, m)")" -ge "$1" ]; }
xdotool keydown m
e2e_until "M repeated by the X server" m_presses_at_least 4
kill "$xev_pid" 2>/dev/null; wait "$xev_pid" 2>/dev/null
xdotool keyup m key F12
screenshots_at_least() { [ "$(grep -c "^screenshot: " "$E2E_OUT")" -ge "$1" ]; }
e2e_until "a second screenshot" screenshots_at_least 2
held=$(sed -n "$((before + 1)),\$p" "$E2E_OUT" | sed '/^screenshot: /q' | grep "^music: " | tr '\n' ' ')
[ "$held" = "music: muted " ] || e2e_fail "M held down gave: '$held' (wanted one 'music: muted')"

# None of the host's keys reached the reader: it is still on the
# introduction and ends through its shutdown as usual.
e2e_close_and_expect_clean_exit
grep -q "^frame stats: .*; software renderer on our own clock$" "$E2E_OUT" ||
  e2e_fail "frames were not presented by the software renderer"
echo "toggles: ok"
e2e_cleanup
