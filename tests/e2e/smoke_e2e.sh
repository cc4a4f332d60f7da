#!/usr/bin/env bash
# The reader starts from its options window with Return, opens its window
# under a real X server, skips the logo on a key, shows the introduction,
# and leaves through the exit item of its menu with status 0. It presents
# through OpenGL, as on a desktop with a GPU (named by SDL_RENDER_DRIVER, so
# the reader keeps it); the other scripts take the renderer the reader picks
# under Xvfb.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
mag="$1"

intro_shown() { e2e_region_still 0 0 640 480 && e2e_title_shown; }

e2e_start_x
export SDL_RENDER_DRIVER=opengl
e2e_start_mag "$mag" --frame-stats
e2e_start_from_options
e2e_wait_output "^create Warp3D context success!$"
e2e_reader_window
e2e_until "the introduction" intro_shown
e2e_click 50 415
e2e_wait_exit "after the exit item"
e2e_expect_clean_exit
if grep -E "can't|failed|suck|false" "$E2E_OUT"; then e2e_fail "a failure line was printed"; fi
grep -q "^frame stats: .*; opengl renderer on our own clock$" "$E2E_OUT" || e2e_fail "frames were not presented by OpenGL"
echo "smoke: ok"
e2e_cleanup
