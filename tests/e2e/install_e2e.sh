#!/usr/bin/env bash
# cmake --install into a staging folder puts the programs, the issue, the
# desktop entry, the icons and the manual pages in place; the installed
# reader finds its data from bin/../share/mag/data, starts from its options
# window as the desktop entry starts it, and ends cleanly on a close request.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
build="$(cd "$(dirname "$1")" && pwd)"
stage="$E2E_TMP/stage"

cmake --install "$build" --prefix "$stage" >"$E2E_TMP/install.log" 2>&1 || {
  cat "$E2E_TMP/install.log" >&2; e2e_fail "cmake --install failed"; }
for f in bin/mag bin/vblank-probe share/mag/data/articles/intro.txt share/mag/data/background.rgb \
         share/mag/data/music/01-ephemere_by_Brenlo.mod share/applications/mag.desktop \
         share/icons/hicolor/256x256/apps/mag.png share/icons/hicolor/64x64/apps/mag.png \
         share/icons/hicolor/48x48/apps/mag.png share/icons/hicolor/128x128/apps/mag.png \
         share/man/man1/mag.1.gz share/man/man1/vblank-probe.1.gz; do
  [ -e "$stage/$f" ] || e2e_fail "not installed: $f"
done
[ -x "$stage/bin/mag" ] || e2e_fail "bin/mag is not executable"
[ ! -e "$stage/bin/data" ] || e2e_fail "a data folder beside the installed program"
grep -qx "Exec=mag" "$stage/share/applications/mag.desktop" || e2e_fail "the desktop entry does not start mag"
grep -qx "Icon=mag" "$stage/share/applications/mag.desktop" || e2e_fail "the desktop entry names no icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$stage/share/applications/mag.desktop" || e2e_fail "the desktop entry is not valid"
fi
identify -format "%wx%h" "$stage/share/icons/hicolor/64x64/apps/mag.png" 2>/dev/null | grep -qx 64x64 ||
  e2e_fail "the 64x64 icon is not 64x64"
zcat "$stage/share/man/man1/mag.1.gz" | grep -qF -- '\-\-article' || e2e_fail "the manual page does not name --article"
"$stage/bin/mag" --version | grep -q "^mag [0-9]" || e2e_fail "mag --version"
"$stage/bin/mag" --version | grep -q "^License: " || e2e_fail "mag --version names no licence"
# Into a full device: status 1 and one line on the error output, as GNU tools.
"$stage/bin/mag" --version >/dev/full 2>"$E2E_TMP/full.err"
status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <"$E2E_TMP/full.err")" -eq 1 ] && grep -q "^mag: write error: " "$E2E_TMP/full.err" ||
  e2e_fail "mag --version >/dev/full: status $status, error output: $(cat "$E2E_TMP/full.err")"

# From a folder of its own, so that nothing is found by accident in the
# current folder.
mkdir -p "$E2E_TMP/elsewhere" && cd "$E2E_TMP/elsewhere"
e2e_start_x
e2e_start_mag "$stage/bin/mag"
owid=$(e2e_wait_window "Talmora #2 options window") || e2e_fail "the installed reader showed no options window"
# The window carries the program's own 64x64 icon (xprop draws it as text).
icon=$(xprop -id "$owid" _NET_WM_ICON 2>&1 | head -2)
[[ "$icon" == *"Icon (64 x 64):"* ]] || e2e_fail "the options window has no icon of its own: $icon"
# The host may make the window anew right after opening it, and a key sent
# to the old one is lost: Return again until the window has taken it.
until=$((SECONDS + 60))
until grep -q "^load engine$" "$E2E_OUT"; do
  [ "$SECONDS" -lt "$until" ] || e2e_fail "the options window did not take Return"
  kill -0 "$E2E_MAGPID" 2>/dev/null || e2e_fail "the installed reader ended in its options window"
  owid=$(xdotool search --name "^Talmora #2 options window\$" 2>/dev/null | head -1 || true)
  [ -n "$owid" ] && { xdotool windowfocus --sync "$owid" 2>/dev/null; xdotool key Return; }
  sleep 0.3
done
e2e_wait_output "^load graphics data......ok!$" 30 || e2e_fail "the installed reader did not load its pictures"
e2e_wait_output "^all textures upload to the video memory!$" 30 || e2e_fail "the installed reader did not start"
e2e_wait_window "Talmora #2" >/dev/null || e2e_fail "no reader window"
e2e_close_and_expect_clean_exit
echo "install: ok"
e2e_cleanup
