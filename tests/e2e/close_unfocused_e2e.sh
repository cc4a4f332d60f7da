#!/usr/bin/env bash
# A close request (SIGTERM) reaches the reader while its window is not the
# focused one, in the scene list and on the options page, while the highlight
# pulses: the reader closes down with status 0. (Unfocused, the window gets no
# ticks: a reader that waited for input after the request would sit there.)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
mag="$1"
shot=0

# Takes a screenshot into a new file, named in $last.
snap() {
  shot=$((shot + 1))
  last="$E2E_TMP/shot$shot.png"
  e2e_screenshot "$last" || e2e_fail "no screenshot"
}
differ() { awk -v d="$(e2e_difference "$1" "$2")" 'BEGIN { exit !(d > 0) }'; }
fail_with_shot() {
  [ -n "${last:-}" ] && cp "$last" "$E2E_TMP/../mag-close-unfocused-last.png" 2>/dev/null
  e2e_fail "$1 (last screenshot: /tmp/mag-close-unfocused-last.png)"
}

# Waits until the picture keeps changing over several screenshots in a row
# (the highlight pulses), pressing the key again whenever the picture stands
# still (the key was dropped during an animation).
enter_pulsing_state() {
  local key="$1" changing=0 still=0 previous current
  local until=$((SECONDS + 60))
  snap; previous="$last"
  xdotool key "$key"
  while [ "$SECONDS" -lt "$until" ]; do
    alive
    snap; current="$last"
    if differ "$previous" "$current"; then
      changing=$((changing + 1)); still=0
    else
      changing=0; still=$((still + 1))
      if [ "$still" -ge 3 ]; then xdotool key "$key"; still=0; fi
    fi
    [ "$changing" -ge 8 ] && return 0
    previous="$current"
  done
  fail_with_shot "the state of key $key never showed its pulse"
}

# Waits until two screenshots in a row are the same (the loop waits); the
# last one is left in $last.
wait_still() {
  local until=$((SECONDS + 60)) previous
  snap; previous="$last"
  while [ "$SECONDS" -lt "$until" ]; do
    alive
    snap
    if ! differ "$previous" "$last"; then return 0; fi
    previous="$last"
  done
  fail_with_shot "the picture never stood still with the focus elsewhere"
}

intro_shown() { e2e_region_still 0 0 640 480 && e2e_title_shown; }
alive() { kill -0 "$E2E_MAGPID" 2>/dev/null || e2e_fail "the reader ended by itself"; }

run_state() {
  local key="$1" name="$2"
  : >"$E2E_OUT"
  e2e_start_mag "$mag"
  # The options window: Return, until the reader starts.
  local opt until=$((SECONDS + 60))
  until grep -q "^load engine$" "$E2E_OUT"; do
    [ "$SECONDS" -lt "$until" ] || e2e_fail "the options window did not open or Return did not start the reader"
    alive
    opt=$(xdotool search --name "^Talmora #2 options window\$" 2>/dev/null | head -1 || true)
    [ -n "$opt" ] && { xdotool windowfocus --sync "$opt" 2>/dev/null; xdotool key Return; }
    sleep 0.2
  done
  e2e_wait_output "all textures upload to the video memory!" 60 || e2e_fail "start-up did not finish"
  local wid
  wid=$(e2e_wait_window "Talmora #2") || e2e_fail "no reader window"
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  e2e_geometry "$wid"
  xdotool key space  # skip the logo
  # The introduction fades in first, after a pause: its changing frames
  # must not pass for the pulse of the state the key asks for, and a key
  # during the fade is dropped. The key comes once the text stands.
  e2e_until "the introduction shown and still" intro_shown

  enter_pulsing_state "$key"

  # The focus goes to another client's window; the reader's pulse ends and
  # its loop waits.
  xmessage -geometry +0+0 -title elsewhere "elsewhere" >/dev/null 2>&1 &
  local other_pid=$! other=""
  until=$((SECONDS + 60))
  while [ -z "$other" ] && [ "$SECONDS" -lt "$until" ]; do
    other=$(xdotool search --name "^elsewhere$" 2>/dev/null | tail -1 || true)
    [ -z "$other" ] && sleep 0.1
  done
  [ -n "$other" ] || e2e_fail "the other window did not open"
  xdotool windowfocus --sync "$other" 2>/dev/null || e2e_fail "could not focus the other window"
  wait_still
  local still="$last"

  # A move over the reader wakes it for one pulse; the request comes while
  # it pulses.
  # The pointer moves again now and then: a move to where it already is, or
  # one lost while the machine is busy, sends the reader nothing.
  local tries=0
  until=$((SECONDS + 60))
  while :; do
    [ "$SECONDS" -lt "$until" ] || fail_with_shot "the pointer did not wake the reader"
    alive
    if [ $((tries % 4)) -eq 0 ]; then e2e_move $((400 + (tries / 4) % 2 * 20)) 260; fi
    tries=$((tries + 1))
    snap
    differ "$still" "$last" && break
  done
  local start end
  start=$(date +%s%N)
  kill -TERM "$E2E_MAGPID"
  e2e_wait_exit 60 || fail_with_shot "$name: the reader did not end on a close request"
  end=$(date +%s%N)
  kill "$other_pid" 2>/dev/null; wait "$other_pid" 2>/dev/null
  [ "$E2E_STATUS" = "0" ] || e2e_fail "$name: exit status $E2E_STATUS"
  grep -q "^Closing down...$" "$E2E_OUT" || e2e_fail "$name: no shutdown line"
  echo "$name: closed down $(( (end - start) / 1000000 )) ms after the request"
}

e2e_start_x
run_state s "scene list"
run_state o "options page"
echo "close while unfocused: ok"
e2e_cleanup
