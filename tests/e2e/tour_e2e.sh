#!/usr/bin/env bash
# A full tour of the reader in a real window, each step checked on the
# screen where it acts: reading the introduction (page down, the bar dragged,
# the panel buttons, a held line button), the scene list (the highlight
# follows the mouse, an article opened by mouse and left with Esc, one opened
# by keyboard and left with the right button), the coding list, the options
# page (a digit and a click change the track picture), then a close request
# while the options page pulses.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
mag="$1"
shots="${E2E_SHOTS:-$(dirname "$mag")/e2e-shots}"
mkdir -p "$shots"

TEXT=(185 40 430 370)        # the text area of the reading view
TRACK_PICTURE=(198 45 420 150)  # the options page's picture of the track
SCENE_ROWS=(330 170 11)      # left edge, top and rows of a list's highlight bands
CODING_ROWS=(330 170 10)
TRACK_ROWS=(420 210 10)

# --- conditions (each grabs the screen afresh) -----------------------------------

# The reading view with nothing moving.
reading_still() { e2e_region_still 0 0 640 480 && e2e_title_shown; }
# The reading view, still, with the text moved away from how it was.
reading_moved() { reading_still && [ "$(e2e_region_hash "${TEXT[@]}")" != "$1" ]; }
# The reading view, still, showing the text it showed at that hash.
reading_home() { reading_still && [ "$(e2e_region_hash "${TEXT[@]}")" = "$1" ]; }
# A list (or the options page) pulsing with exactly this row lit.
lit_only() {
  local row="$1"; shift
  e2e_grab && ! e2e_title_shown && [ "$(e2e_lit_rows "$@")" = "$row" ]
}
# The same while the pointer is moved onto the row, again at every poll: a
# move made while an action runs is dropped with the rest of its input.
hovered() {
  local row="$1" y=$((180 + 20 * $1)) x=$((380 + E2E_HOVER++ % 2 * 20))
  e2e_move "$x" "$y"
  lit_only "$row" "${SCENE_ROWS[@]}"
}
E2E_HOVER=0
bar_at() { e2e_grab; local top; top=$(e2e_bar_top); [ -n "$top" ] && e2e_gt "$top" $(($1 - 4)) && e2e_lt "$top" $(($2 + 4)); }
# The options page swaps two screen buffers whose copies of the picture
# differ by a level or two, so its pictures are compared with a tolerance:
# the track picture is far from the one kept in file $1, close to the one of
# the last poll (its change has ended), and row $2 is lit.
track_picture_changed() {
  e2e_grab
  e2e_region_save "$E2E_TMP/track-now.png" "${TRACK_PICTURE[@]}"
  local settled=1
  [ -f "$E2E_TMP/track-last.png" ] && e2e_lt "$(e2e_difference "$E2E_TMP/track-last.png" "$E2E_TMP/track-now.png")" 0.02 && settled=0
  mv "$E2E_TMP/track-now.png" "$E2E_TMP/track-last.png"
  [ "$settled" = 0 ] && e2e_gt "$(e2e_difference "$1" "$E2E_TMP/track-last.png")" 0.05 &&
    [ "$(e2e_lit_rows "${TRACK_ROWS[@]}")" = "$2" ]
}
wait_track() {
  rm -f "$E2E_TMP/track-last.png"
  e2e_until "$1" track_picture_changed "$E2E_TMP/track-before.png" "$2"
  cp "$E2E_TMP/track-last.png" "$E2E_TMP/track-before.png"
}

text_hash() { e2e_grab; e2e_region_hash "${TEXT[@]}"; }
bar_top() { e2e_grab; e2e_bar_top; }
wait_reading() { E2E_STILL_HASH=""; e2e_until "$1" reading_still; }
wait_moved() { local before="$2"; E2E_STILL_HASH=""; e2e_until "$1" reading_moved "$before"; }

# --- the tour --------------------------------------------------------------------

e2e_start_x
e2e_start_mag "$mag"
e2e_start_from_options
e2e_reader_window
wait_reading "the introduction after the logo"
e2e_screenshot "$shots/intro.png"
intro_text=$(text_hash)
top0=$(bar_top)
[ -n "$top0" ] || e2e_fail "no scroll bar beside the introduction"

# Page Down moves the text and the bar down.
xdotool key Next
wait_moved "a page turned by Page Down" "$intro_text"
top1=$(bar_top)
e2e_gt "$top1" "$top0" || e2e_fail "Page Down left the bar at $top1 (was $top0)"

# The bar dragged by 120 rows follows the pointer; the text follows the bar.
before=$(text_hash)
e2e_move 636 $((top1 + 8)); xdotool mousedown 1
for step in 1 2 3 4 5 6; do e2e_move 636 $((top1 + 8 + 20 * step)); done
xdotool mouseup 1
wait_moved "the text after the bar was dragged" "$before"
e2e_until "the bar 120 rows lower (from $top1)" bar_at $((top1 + 116)) $((top1 + 124))
top2=$(bar_top)

# The panel's page-down button, then its home button: back to the very top.
before=$(text_hash)
e2e_click 335 455
wait_moved "a page turned by the page-down button" "$before"
top3=$(bar_top)
e2e_gt "$top3" "$top2" || e2e_fail "the page-down button left the bar at $top3 (was $top2)"
e2e_click 280 455
E2E_STILL_HASH=""
e2e_until "the introduction's top after the home button" reading_home "$intro_text"

# The line-down button held scrolls until it is let go.
e2e_move 320 467; xdotool mousedown 1
e2e_until "the text scrolling while line down is held" e2e_region_differs "$intro_text" "${TEXT[@]}"
xdotool mouseup 1
wait_moved "the text after line down was let go" "$intro_text"

# Music track 3 from the reading view: nothing is drawn; the options page
# shows it below.
xdotool key 3

# The scene list; the highlight follows the pointer; row 3 opens by mouse.
xdotool key s
e2e_until "the scene list with its first row lit" lit_only 0 "${SCENE_ROWS[@]}"
e2e_screenshot "$shots/scene-list.png"
e2e_until "the highlight on row 3 under the pointer" hovered 3
e2e_click 400 240
wait_reading "scene article 4 opened by a click"
e2e_screenshot "$shots/article.png"
xdotool key Escape
e2e_until "the scene list back after Esc, on row 3" lit_only 3 "${SCENE_ROWS[@]}"

# By keyboard: Down, Return; back with the right button.
xdotool key Down
e2e_until "the highlight on row 4 after Down" lit_only 4 "${SCENE_ROWS[@]}"
xdotool key Return
wait_reading "scene article 5 opened by Return"
e2e_move 400 200; xdotool click 3
e2e_until "the scene list back after the right button, on row 4" lit_only 4 "${SCENE_ROWS[@]}"

# The coding list: two rows down, open, back with Esc.
xdotool key c
e2e_until "the coding list with its first row lit" lit_only 0 "${CODING_ROWS[@]}"
xdotool key Down
e2e_until "the highlight on coding row 1" lit_only 1 "${CODING_ROWS[@]}"
xdotool key Down
e2e_until "the highlight on coding row 2" lit_only 2 "${CODING_ROWS[@]}"
xdotool key Return
wait_reading "coding article 3 opened by Return"
xdotool key Escape
e2e_until "the coding list back after Esc, on row 2" lit_only 2 "${CODING_ROWS[@]}"

# The options page shows track 3, chosen earlier; digit 5 and a click on
# row 8 each change the track picture and move the highlight.
xdotool key o
e2e_until "the options page with track 3 lit" lit_only 2 "${TRACK_ROWS[@]}"
e2e_screenshot "$shots/options.png"
e2e_region_save "$E2E_TMP/track-before.png" "${TRACK_PICTURE[@]}"
xdotool key 5
wait_track "the picture of track 5" 4
e2e_click 450 360
wait_track "the picture of track 8" 7

# A close request while the options page pulses.
e2e_until "the options page pulsing again" lit_only 7 "${TRACK_ROWS[@]}"
e2e_close_and_expect_clean_exit
if grep -E "can't|failed|suck|false" "$E2E_OUT"; then e2e_fail "a failure line was printed"; fi
echo "tour: ok (screenshots in $shots)"
e2e_cleanup
