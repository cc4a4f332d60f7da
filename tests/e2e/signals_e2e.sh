#!/usr/bin/env bash
# The reader and the world around it: started without standard output, or
# into a pipe that closes after one line, it reads on and closes down on
# SIGTERM with status 0; SIGHUP and SIGINT are close requests like SIGTERM;
# and SIGTERM in the middle of a section change ends the reader at once
# instead of after the change's seconds of animation.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
mag="$1"

# The window's close must go through well before a section change is over
# (about three seconds of frames); the bound leaves room for a loaded machine.
CLOSE_WITHIN_MS=1500

intro_shown() { e2e_region_still 0 0 640 480 && e2e_title_shown; }

# Starts the reader with its standard output given as the redirection $1
# ("closed", or a file) and its errors in the usual file.
start_with_output() {
  E2E_FAIL_DIR="$(cd "$(dirname "$mag")" && pwd)/e2e-failures"
  case "$1" in
    closed) SDL_AUDIODRIVER=dummy "$mag" --window --nosound >&- 2>"$E2E_OUT" & ;;
    *) SDL_AUDIODRIVER=dummy "$mag" --window --nosound >"$1" 2>"$E2E_OUT" & ;;
  esac
  E2E_MAGPID=$!
}

# Sends the signal and waits for the reader's end; E2E_STATUS is its status.
signal_and_wait() {
  e2e_alive || e2e_fail "the reader ended before SIG$1"
  kill -"$1" "$E2E_MAGPID"
  e2e_wait_exit "on SIG$1"
}

e2e_start_x

# --- standard output closed -------------------------------------------------
E2E_NOTE="standard output closed"
start_with_output closed
e2e_wait_window "Talmora #2" >/dev/null
e2e_alive || e2e_fail "the reader ended with its output closed"
signal_and_wait TERM
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS with standard output closed"
echo "closed output: ok"

# --- standard output a pipe that closes after the first line ----------------
E2E_NOTE="standard output a pipe closed after one line"
mkfifo "$E2E_TMP/pipe"
head -n1 <"$E2E_TMP/pipe" >"$E2E_TMP/head.out" &
head_pid=$!
start_with_output "$E2E_TMP/pipe"
e2e_until "the pipe's reader to end" eval '! kill -0 '"$head_pid"' 2>/dev/null'
wait "$head_pid"
e2e_wait_window "Talmora #2" >/dev/null
xdotool windowfocus --sync "$E2E_WID" 2>/dev/null || true
e2e_geometry "$E2E_WID"
xdotool key space
e2e_until "the introduction" intro_shown
e2e_alive || e2e_fail "the reader ended once its output pipe closed"
signal_and_wait TERM
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS after its output pipe closed"
[ -s "$E2E_TMP/head.out" ] || e2e_fail "nothing came through the pipe"
echo "closed pipe: ok"

# --- SIGHUP and SIGINT: close requests ----------------------------------------
for sig in HUP INT; do
  E2E_NOTE="SIG$sig"
  : >"$E2E_OUT"
  e2e_start_mag "$mag" --window --nosound
  e2e_reader_window
  e2e_until "the introduction" intro_shown
  signal_and_wait "$sig"
  e2e_expect_clean_exit
  echo "SIG$sig: ok"
done

# --- SIGTERM in the middle of a section change --------------------------------
E2E_NOTE="SIGTERM during a section change"
: >"$E2E_OUT"
e2e_start_mag "$mag" --window --nosound
e2e_reader_window
e2e_until "the introduction" intro_shown
e2e_grab
menu_before=$(e2e_region_hash 0 0 640 480)
xdotool key s
e2e_until "the section change to start" e2e_region_differs "$menu_before" 0 0 640 480
start=$(date +%s%N)
signal_and_wait TERM
took=$((($(date +%s%N) - start) / 1000000))
e2e_expect_clean_exit
echo "section change: closed down $took ms after SIGTERM"
[ "$took" -le "$CLOSE_WITHIN_MS" ] || e2e_fail "SIGTERM in a section change took $took ms (at most $CLOSE_WITHIN_MS)"
echo "signals: ok"
e2e_cleanup
