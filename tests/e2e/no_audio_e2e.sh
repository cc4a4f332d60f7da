#!/usr/bin/env bash
# Without an audio output (here: an audio driver SDL does not have) the
# reader says so in one line, with SDL's reason, and reads on without sound:
# the introduction comes up and a close request ends it as usual.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
mag="$1"

e2e_start_x
E2E_FAIL_DIR="$(cd "$(dirname "$mag")" && pwd)/e2e-failures"
SDL_AUDIODRIVER=no-such-driver "$mag" --window >"$E2E_OUT" 2>&1 &
E2E_MAGPID=$!
e2e_wait_output "^all textures upload to the video memory!$"
e2e_wait_window "Talmora #2" >/dev/null
said=$(grep -c "without sound" "$E2E_OUT")
[ "$said" = 1 ] || e2e_fail "$said lines about reading without sound"
grep -q "^No audio output could be opened: .*no-such-driver.*; reading on without sound$" "$E2E_OUT" ||
  e2e_fail "the line does not give SDL's reason"
e2e_close_and_expect_clean_exit
echo "no audio: ok ($(grep "without sound" "$E2E_OUT"))"
e2e_cleanup
