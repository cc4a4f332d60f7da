#!/usr/bin/env bash
# A maker edits an article under a running reader: `mag --watch DIR` builds
# the issue folder that `issue-builder new` wrote and shows the
# introduction; a save with a fault prints one line naming the file and line
# and the text on screen stays; the next good save shows the new text in
# place, without a restart. Prints how long the good save took to show.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
build="$(cd "$(dirname "$1")" && pwd)"

"$build/issue-builder" new "$E2E_TMP/my-issue" >"$E2E_TMP/new.log" 2>&1 ||
  { cat "$E2E_TMP/new.log" >&2; e2e_fail "issue-builder new failed"; }
# The edited article, and how the reader lays it out, made beforehand.
cp -r "$E2E_TMP/my-issue" "$E2E_TMP/edited"
sed -i '1s/.*/{yellow}Edited While Reading{\/}/' "$E2E_TMP/edited/articles/intro.txt"
"$build/issue-builder" build "$E2E_TMP/edited" "$E2E_TMP/edited-data" >/dev/null 2>&1 ||
  e2e_fail "the edited issue does not build"
"$build/issue-builder" article-image "$E2E_TMP/edited-data" intro.txt "$E2E_TMP/expected.png" >/dev/null ||
  e2e_fail "issue-builder could not lay out the article"
/usr/bin/convert "$E2E_TMP/expected.png" -crop 400x280+8+10 +repage -colorspace Gray -threshold 50% \
  "$E2E_TMP/expected-mask.png"

cd "$E2E_TMP"
ls -d /tmp/mag-watch-* 2>/dev/null | sort >"$E2E_TMP/work-before"
e2e_start_x
e2e_start_mag "$1" --watch my-issue --window --nosound
e2e_wait_output "^all textures upload to the video memory!$"
wid=$(e2e_wait_window "Talmora #2") || e2e_fail "no reader window"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
e2e_geometry "$wid"
xdotool key space  # skip the logo
E2E_STILL_HASH=""
e2e_until "the introduction at rest" e2e_region_still 190 52 440 360
before=$(e2e_region_hash 190 52 440 360)

# The text area as the reader shows it now, thresholded like the expected one.
shown_differs() {
  e2e_grab
  /usr/bin/convert "xwd:$E2E_TMP/grab.xwd" -crop "$(e2e_rect 200 60 400 280)" +repage -colorspace Gray \
    -threshold 50% "$E2E_TMP/shown-mask.png"
  /usr/bin/compare -metric AE "$E2E_TMP/shown-mask.png" "$E2E_TMP/expected-mask.png" null: 2>&1
}
shows_edit() { [ "$(shown_differs)" = "0" ]; }
shows_edit && e2e_fail "the introduction shows the edit before it was made"

# A word wider than its line: one line with the file and the line, and the
# reader keeps what it showed.
sed -i '3s/^/Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa /' my-issue/articles/intro.txt
e2e_wait_output "^watch: articles/intro.txt:3: "
e2e_alive || e2e_fail "the reader ended on a fault"
e2e_grab
[ "$(e2e_region_hash 190 52 440 360)" = "$before" ] || e2e_fail "a faulty save changed the page"
grep -q "^watch: showing" "$E2E_OUT" && e2e_fail "a faulty build was shown"

# The good save: its text on screen, the reader the same process.
saved=$(date +%s%N)
cp edited/articles/intro.txt my-issue/articles/intro.txt
e2e_until "the edited introduction on screen" shows_edit
shown=$(date +%s%N)
grep -q "^watch: showing articles/intro.txt$" "$E2E_OUT" || e2e_fail "the reader did not say what it showed"
echo "watch: the edit was on screen $(( (shown - saved) / 1000000 )) ms after the save (screen grabs included)"
mkdir -p "${E2E_SHOTS:-$build/e2e-shots}"
e2e_screenshot "${E2E_SHOTS:-$build/e2e-shots}/watch-edited.png" 2>/dev/null || true

e2e_close_and_expect_clean_exit
# The work folders go with the reader.
left=$(ls -d /tmp/mag-watch-* 2>/dev/null | sort | comm -13 "$E2E_TMP/work-before" -)
[ -z "$left" ] || e2e_fail "work folders left behind: $left"
echo "watch: ok"
e2e_cleanup
