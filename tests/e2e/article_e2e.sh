#!/usr/bin/env bash
# A maker tries an issue of their own: the program alone in a folder,
# `mag --data DIR --window --article scene3` skips the options window, reads
# every file from DIR, and after the introduction opens the third scene
# article through the scene list; Esc then goes back to that list.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
build="$(cd "$(dirname "$1")" && pwd)"

mkdir -p "$E2E_TMP/prog" "$E2E_TMP/my-issue"
cp "$1" "$E2E_TMP/prog/mag"
cp -r "$build/data" "$E2E_TMP/my-issue/data"
# The issue's own scene3 is the proof that DIR is read: another article's text.
cp "$E2E_TMP/my-issue/data/articles/coding1.txt" "$E2E_TMP/my-issue/data/articles/scene3.txt"
"$build/issue-builder" article-image "$E2E_TMP/my-issue/data" scene3.txt "$E2E_TMP/expected.png" >/dev/null ||
  e2e_fail "issue-builder could not lay out the article"

cd "$E2E_TMP"
e2e_start_x
e2e_start_mag "$E2E_TMP/prog/mag" --data my-issue/data --window --article scene3
e2e_wait_output "^all textures upload to the video memory!$" 60 || e2e_fail "start-up did not finish"
head -n 3 "$E2E_OUT" | tr '\n' '|' | grep -qx "warp3d.library init ..ok|system: windowed mode|sound: ahi(music+fx)|" ||
  e2e_fail "the start-up lines are not the window's choices"
grep -q "load engine" "$E2E_OUT" && e2e_fail "the options window was shown"
wid=$(e2e_wait_window "Talmora #2") || e2e_fail "no reader window"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
e2e_geometry "$wid"
xdotool key space  # skip the logo

# The article is on screen once the picture stops changing after the
# introduction, the scene list and the article's fade-in have run.
prev=""
stable=0
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
deadline=$((SECONDS + 60))
changed_at=$(now_ms)
while [ "$SECONDS" -lt "$deadline" ]; do
  kill -0 "$E2E_MAGPID" 2>/dev/null || e2e_fail "the reader ended"
  e2e_screenshot "$E2E_TMP/now.png"
  /usr/bin/convert "$E2E_TMP/now.png" -crop "440x360+$((E2E_WX + 190))+$((E2E_WY + 52))" +repage "$E2E_TMP/text.png"
  if [ -n "$prev" ] && [ "$(e2e_difference "$E2E_TMP/text.png" "$prev")" = "0" ]; then
    # Settled: the text area has not changed for a second and a half.
    [ $(( $(now_ms) - changed_at )) -ge 1500 ] && { stable=3; break; }
  else changed_at=$(now_ms); fi
  cp "$E2E_TMP/text.png" "$E2E_TMP/prev.png"; prev="$E2E_TMP/prev.png"
done
[ $stable -ge 3 ] || e2e_fail "the picture never settled"
mkdir -p "${E2E_SHOTS:-$build/e2e-shots}"
cp "$E2E_TMP/now.png" "${E2E_SHOTS:-$build/e2e-shots}/article-scene3.png" 2>/dev/null || true

# The text on screen is DIR's scene3 as the reader lays it out: the text's
# pixels (bright on the dark page) match the laid-out article exactly.
/usr/bin/convert "$E2E_TMP/now.png" -crop "400x280+$((E2E_WX + 200))+$((E2E_WY + 60))" +repage \
  -colorspace Gray -threshold 50% "$E2E_TMP/shown-mask.png"
/usr/bin/convert "$E2E_TMP/expected.png" -crop 400x280+8+10 +repage -colorspace Gray -threshold 50% \
  "$E2E_TMP/expected-mask.png"
differing=$(/usr/bin/compare -metric AE "$E2E_TMP/shown-mask.png" "$E2E_TMP/expected-mask.png" null: 2>&1)
[ "$differing" = "0" ] || e2e_fail "the text on screen is not DIR's scene3 ($differing pixels differ)"

# Esc goes back to the scene list, as after opening the article from it:
# the article's text leaves the page.
xdotool key Escape
left=""
deadline=$((SECONDS + 60))
while [ "$SECONDS" -lt "$deadline" ]; do
  kill -0 "$E2E_MAGPID" 2>/dev/null || e2e_fail "the reader ended on Esc"
  e2e_screenshot "$E2E_TMP/back.png"
  /usr/bin/convert "$E2E_TMP/back.png" -crop "400x280+$((E2E_WX + 200))+$((E2E_WY + 60))" +repage \
    -colorspace Gray -threshold 50% "$E2E_TMP/back-mask.png"
  differing=$(/usr/bin/compare -metric AE "$E2E_TMP/back-mask.png" "$E2E_TMP/expected-mask.png" null: 2>&1)
  if [ "$differing" != "0" ]; then left=1; break; fi
done
[ -n "$left" ] || e2e_fail "Esc left the article on screen"
e2e_close_and_expect_clean_exit
echo "article: ok"
e2e_cleanup
