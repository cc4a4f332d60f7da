# Shared helpers of the end-to-end tests: a private X display, the reader in
# a real window, keys and mouse through xdotool, screenshots.
# Usage: source lib.sh; e2e_start_x; e2e_start_mag BUILD_DIR; ...; e2e_finish

E2E_TMP="$(mktemp -d /tmp/mag-e2e.XXXXXX)"
E2E_XPID=""
E2E_MAGPID=""
E2E_OUT="$E2E_TMP/mag.out"

# Under the leak checker, SDL and the desktop's D-Bus library keep a little
# memory of their own past the end of every SDL program; it is not ours.
printf 'leak:libdbus-1.so\nleak:libSDL2-2.0.so\n' >"$E2E_TMP/lsan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$E2E_TMP/lsan.supp"

e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -f "$E2E_OUT" ]; then echo "--- reader output:" >&2; cat "$E2E_OUT" >&2; fi
  e2e_cleanup
  exit 1
}

e2e_cleanup() {
  if [ -n "$E2E_MAGPID" ] && kill -0 "$E2E_MAGPID" 2>/dev/null; then kill -KILL "$E2E_MAGPID" 2>/dev/null || true; fi
  if [ -n "$E2E_XPID" ]; then kill "$E2E_XPID" 2>/dev/null || true; wait "$E2E_XPID" 2>/dev/null || true; fi
  rm -rf "$E2E_TMP"
}

# Starts Xvfb on a display number it picks itself (free at that moment, with
# no race against other servers starting) and exports DISPLAY.
e2e_start_x() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XPID=$!
  local i
  for i in $(seq 1 100); do
    if [ -s "$E2E_TMP/display" ]; then
      export DISPLAY=":$(tr -d '[:space:]' <"$E2E_TMP/display")"
      if xdpyinfo >/dev/null 2>&1; then return 0; fi
    fi
    if ! kill -0 "$E2E_XPID" 2>/dev/null; then break; fi
    sleep 0.1
  done
  e2e_fail "no X display could be started"
}

# Starts the reader (path to the executable, then its options) with the
# dummy audio driver.
e2e_start_mag() {
  SDL_AUDIODRIVER=dummy "$@" >"$E2E_OUT" 2>&1 &
  E2E_MAGPID=$!
}

# Waits until a window of that title exists; prints its id.
e2e_wait_window() {
  local title="$1" i id
  for i in $(seq 1 200); do
    id=$(xdotool search --name "^${title}\$" 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    if ! kill -0 "$E2E_MAGPID" 2>/dev/null; then return 1; fi
    sleep 0.1
  done
  return 1
}

# Waits until the reader's output holds a line matching the pattern.
e2e_wait_output() {
  local pattern="$1" limit="${2:-30}" i
  for i in $(seq 1 $((limit * 10))); do
    if grep -q -- "$pattern" "$E2E_OUT" 2>/dev/null; then return 0; fi
    if ! kill -0 "$E2E_MAGPID" 2>/dev/null; then grep -q -- "$pattern" "$E2E_OUT" 2>/dev/null; return $?; fi
    sleep 0.1
  done
  return 1
}

# Waits for the reader to end and sets E2E_STATUS to its exit status.
# (Not to be called in a subshell: only this shell can wait for the reader.)
E2E_STATUS=""
e2e_wait_exit() {
  local limit="${1:-20}" i
  for i in $(seq 1 $((limit * 10))); do
    if ! kill -0 "$E2E_MAGPID" 2>/dev/null; then
      wait "$E2E_MAGPID"; E2E_STATUS=$?; E2E_MAGPID=""; return 0
    fi
    sleep 0.1
  done
  return 1
}

# Saves a screenshot of the whole display as PNG.
e2e_screenshot() {
  xwd -root -silent > "$E2E_TMP/shot.xwd" && /usr/bin/convert "xwd:$E2E_TMP/shot.xwd" "$1"
}

# The reader window's place on the screen (sets E2E_WX, E2E_WY, E2E_WW, E2E_WH).
e2e_geometry() {
  local wid="$1"
  eval "$(xdotool getwindowgeometry --shell "$wid" | sed 's/^/E2E_G_/')"
  E2E_WX=$E2E_G_X; E2E_WY=$E2E_G_Y; E2E_WW=$E2E_G_WIDTH; E2E_WH=$E2E_G_HEIGHT
}

# Screen position of a point of the 640x480 picture (the picture is scaled
# into the window with its aspect kept); prints "X Y".
e2e_point() {
  local px="$1" py="$2"
  awk -v px="$px" -v py="$py" -v wx="$E2E_WX" -v wy="$E2E_WY" -v ww="$E2E_WW" -v wh="$E2E_WH" 'BEGIN {
    s = ww / 640; if (wh / 480 < s) s = wh / 480;
    ox = (ww - 640 * s) / 2; oy = (wh - 480 * s) / 2;
    printf "%d %d\n", wx + ox + (px + 0.5) * s, wy + oy + (py + 0.5) * s }'
}

e2e_move() { xdotool mousemove $(e2e_point "$1" "$2"); sleep 0.05; }
e2e_click() { e2e_move "$1" "$2"; xdotool click 1; }

# Mean absolute difference of two screenshots, 0..1.
e2e_difference() {
  /usr/bin/compare -metric MAE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}

# Mean brightness of a screenshot, 0..1.
e2e_brightness() { /usr/bin/convert "$1" -colorspace Gray -format "%[fx:mean]" info:; }

# Asks the running reader to close (SIGTERM) and checks that it goes through
# its shutdown and ends with status 0.
e2e_close_and_expect_clean_exit() {
  kill -0 "$E2E_MAGPID" 2>/dev/null || e2e_fail "the reader ended by itself"
  kill -TERM "$E2E_MAGPID"
  e2e_wait_exit 30 || e2e_fail "the reader did not end on a close request"
  [ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"
  grep -q "^Closing down...$" "$E2E_OUT" || e2e_fail "no shutdown line"
}
