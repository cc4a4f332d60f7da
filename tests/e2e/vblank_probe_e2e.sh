#!/usr/bin/env bash
# vblank-probe end to end: the real program on a virtual X server, which tells
# no refresh rate, so the probe takes it for 60 Hz and counts about six frames
# per tenth of a second. Also checks the break and the no-display paths.
# Usage: vblank_probe_e2e.sh path/to/vblank-probe
set -u

probe=${1:?usage: $0 path/to/vblank-probe}
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# SDL leaves the D-Bus library's buffers behind at exit; that is not the
# probe's leak, so sanitizer builds must not fail on it.
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Without any display the probe has nothing to measure.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$probe" >"$work/none.out" 2>/dev/null
status=$?
[ "$status" -eq 1 ] || fail "no display: exit status $status, expected 1"
grep -qx "No display to measure: the default public screen cannot be locked!" "$work/none.out" ||
    fail "no display: message missing: $(cat "$work/none.out")"
grep -q "^count = " "$work/none.out" && fail "no display: counted anyway"

# Help and version need no display, and any other argument is refused
# before anything is measured.
env -u DISPLAY timeout 60 "$probe" --help >"$work/help.out" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "--help: exit status $status, expected 0"
grep -q "^Usage: vblank-probe" "$work/help.out" || fail "--help: no usage: $(cat "$work/help.out")"
env -u DISPLAY timeout 60 "$probe" --version >"$work/version.out" 2>&1
[ $? -eq 0 ] && grep -q "^License: " "$work/version.out" || fail "--version: $(cat "$work/version.out")"
timeout 60 "$probe" --version >/dev/full 2>"$work/full.err"
status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <"$work/full.err")" -eq 1 ] || fail "--version >/dev/full: status $status, $(cat "$work/full.err")"
timeout 60 "$probe" --count 3 >"$work/bad.out" 2>"$work/bad.err"
status=$?
[ "$status" -eq 2 ] || fail "--count 3: exit status $status, expected 2"
[ -s "$work/bad.out" ] && fail "--count 3: printed on standard output: $(cat "$work/bad.out")"
[ "$(wc -l <"$work/bad.err")" -eq 1 ] || fail "--count 3: error output not one line: $(cat "$work/bad.err")"

# Xvfb picks a free display number itself and writes it once it accepts
# clients; -noreset keeps it from resetting (and refusing clients) whenever
# its last client leaves.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
# Every wait below gives up after 60 s, enough for a loaded 2-core machine.
for _ in $(seq 600); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# A whole run: ten lines, each about a tenth of the 60 frames a second above the last.
timeout 60 "$probe" >"$work/run.out" 2>"$work/run.err"
status=$?
[ "$status" -eq 0 ] || fail "run: exit status $status, expected 0"
lines=$(wc -l <"$work/run.out")
[ "$lines" -eq 10 ] || fail "run: $lines lines, expected 10"
previous=""
while IFS= read -r line; do
    if [[ ! "$line" =~ ^count\ =\ ([0-9]+)$ ]]; then
        fail "run: unexpected line '$line'"
        continue
    fi
    value=${BASH_REMATCH[1]}
    if [ -z "$previous" ]; then
        # The Cause run plus the frames of the first tenth.
        { [ "$value" -ge 4 ] && [ "$value" -le 10 ]; } || fail "run: first count $value, expected 4..10"
    else
        # On a loaded machine the interrupt's thread may come late, and a
        # tenth then holds a frame or two fewer (measured: 2 beside two busy
        # loops on 2 cores); it never holds none.
        step=$((value - previous))
        { [ "$step" -ge 1 ] && [ "$step" -le 9 ]; } || fail "run: step $step ($previous -> $value), expected 1..9"
    fi
    previous=$value
done <"$work/run.out"

# Ctrl-C while counting: the probe stops its chain, reports the break and exits 130.
"$probe" >"$work/break.out" 2>"$work/break.err" &
probe_pid=$!
for _ in $(seq 600); do
    grep -q "^count = " "$work/break.out" && break
    sleep 0.1
done
kill -INT "$probe_pid"
wait "$probe_pid"
status=$?
[ "$status" -eq 130 ] || fail "break: exit status $status, expected 130"
grep -qx '\*\*\*Break' "$work/break.out" || fail "break: no '***Break' line: $(cat "$work/break.out")"
counted=$(grep -c "^count = " "$work/break.out")
[ "$counted" -ge 1 ] && [ "$counted" -lt 10 ] || fail "break: $counted counts printed, expected 1..9"

# SIGTERM and SIGHUP (a closed terminal) are a break like Ctrl-C.
for sig in TERM HUP; do
    "$probe" >"$work/$sig.out" 2>"$work/$sig.err" &
    probe_pid=$!
    for _ in $(seq 600); do
        grep -q "^count = " "$work/$sig.out" && break
        sleep 0.1
    done
    kill -"$sig" "$probe_pid"
    wait "$probe_pid"
    status=$?
    [ "$status" -eq 130 ] || fail "SIG$sig: exit status $status, expected 130"
    grep -qx '\*\*\*Break' "$work/$sig.out" || fail "SIG$sig: no '***Break' line: $(cat "$work/$sig.out")"
done

# Started without standard output, or into a pipe that closes after the first
# line: the probe still counts to its end and exits 0.
timeout 60 "$probe" >&- 2>"$work/closed.err"
status=$?
[ "$status" -eq 0 ] || fail "closed output: exit status $status, expected 0 ($(cat "$work/closed.err"))"
status=$( { timeout 60 "$probe" 2>"$work/pipe.err"; echo $? >"$work/pipe.status"; } | head -n1 >/dev/null; cat "$work/pipe.status")
[ "$status" = "0" ] || fail "output pipe closed: exit status $status, expected 0"

if [ "$failures" -ne 0 ]; then
    echo "--- run output"; cat "$work/run.out" "$work/run.err"
    echo "$failures check(s) failed"
    exit 1
fi
echo "vblank-probe end to end: all checks passed"
