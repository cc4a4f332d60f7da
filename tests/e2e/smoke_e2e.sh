#!/usr/bin/env bash
# The reader starts from its options window with Return, opens its window
# under a real X server, takes a key, and shuts down cleanly on a close
# request.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
mag="$1"

e2e_start_x
e2e_start_mag "$mag"
e2e_wait_window "Talmora #2 options window" >/dev/null || e2e_fail "the options window did not open"
sleep 1  # the host may make the window anew right after opening it
owid=$(e2e_wait_window "Talmora #2 options window") || e2e_fail "the options window went away"
xdotool windowfocus --sync "$owid" 2>/dev/null || true
xdotool key Return || e2e_fail "xdotool could not send Return"
e2e_wait_output "^load engine$" 10 || e2e_fail "Return did not start the reader"
e2e_wait_output "create Warp3D context success!" 20 || e2e_fail "no drawing context"
wid=$(e2e_wait_window "Talmora #2") || e2e_fail "the reader's window did not open"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key space || e2e_fail "xdotool could not send a key"
sleep 0.5
e2e_close_and_expect_clean_exit
echo "smoke: ok"
e2e_cleanup
