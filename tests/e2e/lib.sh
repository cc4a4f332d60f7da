# Shared helpers of the end-to-end tests: a private X display, the reader in
# a real window, keys and mouse through xdotool, screenshots, and waits for
# conditions (a window, an output line, a picture that changed or stood
# still), each with a deadline.
# Usage: source lib.sh; e2e_start_x; e2e_start_mag MAG; ...; e2e_finish

E2E_TMP="$(mktemp -d /tmp/mag-e2e.XXXXXX)"
E2E_XPID=""
E2E_MAGPID=""
E2E_OUT="$E2E_TMP/mag.out"
E2E_NAME="$(basename "$0" .sh)"
# Where a failing test leaves its screenshot (e2e_start_mag puts it beside the reader).
E2E_FAIL_DIR="${E2E_FAIL_DIR:-/tmp}"
# Every wait gives up after this many seconds, enough for a loaded 2-core machine.
E2E_DEADLINE="${E2E_DEADLINE:-60}"

# Under the leak checker, SDL and the desktop's D-Bus library keep a little
# memory of their own past the end of every SDL program; it is not ours.
printf 'leak:libdbus-1.so\nleak:libSDL2-2.0.so\n' >"$E2E_TMP/lsan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$E2E_TMP/lsan.supp"

# Reports a failure with what was seen: the reader's output, the X server's
# log and a screenshot of the display, then ends the test.
e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -n "${E2E_NOTE:-}" ]; then echo "$E2E_NOTE" >&2; fi
  if [ -f "$E2E_OUT" ]; then echo "--- reader output:" >&2; cat "$E2E_OUT" >&2; fi
  if [ -f "$E2E_TMP/xvfb.log" ]; then echo "--- Xvfb log:" >&2; cat "$E2E_TMP/xvfb.log" >&2; fi
  if [ -n "$E2E_XPID" ] && kill -0 "$E2E_XPID" 2>/dev/null; then
    mkdir -p "$E2E_FAIL_DIR"
    local shot
    shot="$E2E_FAIL_DIR/$E2E_NAME-failed-$(date +%H%M%S)-$$.png"
    if e2e_screenshot "$shot"; then echo "--- screenshot: $shot" >&2; else echo "--- no screenshot" >&2; fi
  fi
  e2e_cleanup
  exit 1
}

e2e_cleanup() {
  if [ -n "$E2E_MAGPID" ] && kill -0 "$E2E_MAGPID" 2>/dev/null; then kill -KILL "$E2E_MAGPID" 2>/dev/null || true; fi
  if [ -n "$E2E_XPID" ]; then kill "$E2E_XPID" 2>/dev/null || true; wait "$E2E_XPID" 2>/dev/null || true; fi
  rm -rf "$E2E_TMP"
}

e2e_alive() { [ -n "$E2E_MAGPID" ] && kill -0 "$E2E_MAGPID" 2>/dev/null; }

# Runs the command every tenth of a second until it succeeds. Fails the test
# once the deadline has passed, or when the reader ended and the command
# still does not succeed.
e2e_until() {
  local what="$1"; shift
  local end=$((SECONDS + E2E_DEADLINE))
  while ! "$@"; do
    if [ -n "$E2E_MAGPID" ] && ! e2e_alive; then
      "$@" && return 0
      e2e_fail "the reader ended while waiting for $what"
    fi
    [ "$SECONDS" -lt "$end" ] || e2e_fail "no $what within $E2E_DEADLINE s"
    sleep 0.1
  done
}

# Starts Xvfb on a display number it picks itself (free at that moment, with
# no race against other servers starting) and exports DISPLAY. -noreset:
# by default the server resets when its last client leaves, and refuses a
# client that connects meanwhile; the readiness check below is such a last
# client, and the reader would often be the one refused.
e2e_start_x() {
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XPID=$!
  e2e_until "X display" e2e_x_ready
}
e2e_x_ready() {
  kill -0 "$E2E_XPID" 2>/dev/null || e2e_fail "Xvfb ended"
  [ -s "$E2E_TMP/display" ] || return 1
  export DISPLAY=":$(tr -d '[:space:]' <"$E2E_TMP/display")"
  xdpyinfo >/dev/null 2>&1
}

# Starts the reader (path to the executable, then its options) with the
# dummy audio driver.
e2e_start_mag() {
  E2E_FAIL_DIR="$(cd "$(dirname "$1")" && pwd)/e2e-failures"
  SDL_AUDIODRIVER=dummy "$@" >"$E2E_OUT" 2>&1 &
  E2E_MAGPID=$!
}

# Waits until a visible window of that title exists, sets E2E_WID to it and
# prints it.
E2E_WID=""
e2e_wait_window() {
  e2e_until "window \"$1\"" e2e_find_window "$1"
  echo "$E2E_WID"
}
e2e_find_window() {
  E2E_WID=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
  [ -n "$E2E_WID" ]
}

# Waits until the reader's output holds a line matching the pattern.
e2e_wait_output() {
  e2e_until "output line \"$1\"" grep -qs -- "$1" "$E2E_OUT"
}

# Waits for the reader to end and sets E2E_STATUS to its exit status.
# (Not to be called in a subshell: only this shell can wait for the reader.)
E2E_STATUS=""
e2e_wait_exit() {
  local pid="$E2E_MAGPID"
  E2E_MAGPID=""  # its end is what is waited for here
  local end=$((SECONDS + E2E_DEADLINE))
  while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$end" ] || { E2E_MAGPID="$pid"; e2e_fail "the reader did not end within $E2E_DEADLINE s: $1"; }
    sleep 0.1
  done
  wait "$pid"; E2E_STATUS=$?
}

# Saves a screenshot of the whole display as PNG.
e2e_screenshot() {
  xwd -root -silent >"$E2E_TMP/shot.xwd" && /usr/bin/convert "xwd:$E2E_TMP/shot.xwd" "$1"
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

# The screen rectangle of a rectangle of the picture, as ImageMagick's WxH+X+Y.
e2e_rect() {
  local x0 y0 x1 y1
  read -r x0 y0 < <(e2e_point "$1" "$2")
  read -r x1 y1 < <(e2e_point $(($1 + $3 - 1)) $(($2 + $4 - 1)))
  echo "$((x1 - x0 + 1))x$((y1 - y0 + 1))+$x0+$y0"
}

e2e_move() { xdotool mousemove $(e2e_point "$1" "$2"); }
e2e_click() { e2e_move "$1" "$2"; xdotool click "${3:-1}"; }

# A grab of the display; the region helpers below read the last one.
e2e_grab() { xwd -root -silent >"$E2E_TMP/grab.xwd"; }

# Fingerprint of a rectangle of the picture (X Y W H) in the last grab.
e2e_region_hash() {
  /usr/bin/convert "xwd:$E2E_TMP/grab.xwd" -crop "$(e2e_rect "$@")" +repage rgb:- | md5sum | cut -c1-32
}

# Keeps a rectangle of the picture (X Y W H) from the last grab as FILE.
e2e_region_save() {
  local file="$1"; shift
  /usr/bin/convert "xwd:$E2E_TMP/grab.xwd" -crop "$(e2e_rect "$@")" +repage "$file"
}

# Mean colour of a rectangle of the last grab: "R G B", each 0..255.
e2e_region_colour() {
  /usr/bin/convert "xwd:$E2E_TMP/grab.xwd" -crop "$(e2e_rect "$@")" +repage -scale 1x1\! \
    -format "%[fx:int(255*r+0.5)] %[fx:int(255*g+0.5)] %[fx:int(255*b+0.5)]" info:
}

# True when a fresh grab's rectangle differs from the fingerprint given.
e2e_region_differs() {
  local before="$1"; shift
  e2e_grab && [ "$(e2e_region_hash "$@")" != "$before" ]
}

# Waits until the rectangle (X Y W H) looks different from now.
e2e_wait_change() {
  local what="$1"; shift
  e2e_grab
  local before
  before=$(e2e_region_hash "$@")
  e2e_until "$what" e2e_region_differs "$before" "$@"
}

# True once the rectangle showed the same picture in every grab for a second
# (at least four grabs): an animation there has ended.
E2E_STILL_HASH=""
E2E_STILL_SINCE=0
E2E_STILL_COUNT=0
e2e_region_still() {
  e2e_grab
  local hash now
  hash=$(e2e_region_hash "$@")
  now=$(date +%s%N)
  if [ "$hash" != "$E2E_STILL_HASH" ]; then
    E2E_STILL_HASH=$hash; E2E_STILL_SINCE=$now; E2E_STILL_COUNT=1
    return 1
  fi
  E2E_STILL_COUNT=$((E2E_STILL_COUNT + 1))
  [ "$E2E_STILL_COUNT" -ge 4 ] && [ $((now - E2E_STILL_SINCE)) -ge 1000000000 ]
}
e2e_wait_still() {
  local what="$1"; shift
  E2E_STILL_HASH=""
  e2e_until "$what" e2e_region_still "$@"
}

# Mean absolute difference of two pictures of the same size, 0..1.
e2e_difference() {
  /usr/bin/compare -metric MAE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}

# Mean brightness of a picture, 0..1.
e2e_brightness() { /usr/bin/convert "$1" -colorspace Gray -format "%[fx:mean]" info:; }

# True when the number A is above (gt) or below (lt) B.
e2e_gt() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
e2e_lt() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# Asks the running reader to close (SIGTERM) and checks that it goes through
# its shutdown and ends with status 0.
e2e_close_and_expect_clean_exit() {
  e2e_alive || e2e_fail "the reader ended by itself"
  kill -TERM "$E2E_MAGPID"
  e2e_wait_exit "on a close request"
  e2e_expect_clean_exit
}

# The reader has ended through its shutdown with status 0.
e2e_expect_clean_exit() {
  [ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"
  grep -q "^Closing down...$" "$E2E_OUT" || e2e_fail "no shutdown line"
  if grep -E "ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer" "$E2E_OUT" >/dev/null; then
    e2e_fail "a sanitizer report"
  fi
}

# Starts the reader from its options window with its default choices: Return
# until the reader says it loads (the host may make the window anew right
# after opening it, and a key sent meanwhile is lost).
e2e_start_from_options() {
  e2e_wait_window "Talmora #2 options window" >/dev/null
  E2E_RETURN_POLLS=0
  e2e_until "start from the options window" e2e_press_return_until_loading
}
e2e_press_return_until_loading() {
  grep -q "^load engine$" "$E2E_OUT" && return 0
  if [ $((E2E_RETURN_POLLS++ % 20)) -eq 0 ] && e2e_find_window "Talmora #2 options window"; then
    xdotool windowfocus --sync "$E2E_WID" key Return 2>/dev/null
  fi
  return 1
}

# After the options window: the reader's window, focused, with its geometry,
# and the logo skipped (a lost Space only makes the logo play to its end).
e2e_reader_window() {
  e2e_wait_window "Talmora #2" >/dev/null
  E2E_READER=$E2E_WID
  xdotool windowfocus --sync "$E2E_READER" 2>/dev/null || true
  e2e_geometry "$E2E_READER"
  e2e_wait_output "^all textures upload to the video memory!$"
  xdotool key space
}

# --- what the reader shows, from the last grab (picture coordinates) ------------

# Share of bright red in the title strip: an article's or the introduction's
# title is there in the reading view, nothing in the lists and options page.
e2e_title_shown() {
  local share
  share=$(/usr/bin/convert "xwd:$E2E_TMP/grab.xwd" -crop "$(e2e_rect 185 4 280 16)" +repage \
    -channel R -separate -threshold 50% -format "%[fx:mean]" info:)
  e2e_gt "$share" 0.09
}

# The rows of a list whose band carries the highlight (bluish: green well
# above red), given the list's left edge, its first row's top and its row
# count; prints their indices.
e2e_lit_rows() {
  /usr/bin/convert "xwd:$E2E_TMP/grab.xwd" -crop "$(e2e_rect "$1" "$2" 150 $((20 * $3)))" +repage \
    -scale "1x$3!" txt:- | awk -F'[(),]' 'NR > 1 && $4 - $3 > 22 { printf "%s%d", n++ ? " " : "", NR - 2 } END { print "" }'
}

# Top row of the scroll bar (orange) in the bar's track, or nothing.
e2e_bar_top() {
  /usr/bin/convert "xwd:$E2E_TMP/grab.xwd" -crop "$(e2e_rect 633 50 4 370)" +repage -scale '1x370!' txt:- |
    awk -F'[(),]' 'NR > 1 && $3 > 90 && $3 > $5 + 20 { print NR - 2 + 50; exit }'
}
