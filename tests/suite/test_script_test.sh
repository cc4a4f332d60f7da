#!/usr/bin/env bash
# Runs scripts/test.sh in a scratch tree where cmake, ctest and the scripts
# it calls are stand-ins, and checks what it reports:
# - after run.sh (whose build/ has its tests off) the suite still finds and
#   runs the end-to-end and browser tests, and says how many;
# - a stage that ran no test (ctest finding none, a GoogleTest program with
#   no test, a browser test that skipped itself, a fuzz run of no input)
#   fails, and so does the whole run, while the other stages still pass.
# The stand-in ctest behaves as the real one: with no test it prints "No
# tests were found!!!" and passes, unless given --no-tests=error.
# Usage: test_script_test.sh path/to/scripts/test.sh
set -uo pipefail
script="$1"
work="$(mktemp -d /tmp/mag-test-sh.XXXXXX)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A scratch tree: scripts/test.sh and the stand-ins it reaches.
make_tree() {
  local root="$1"
  mkdir -p "$root/scripts" "$root/bin" "$root/tests/e2e" "$root/build" "$root/build-asan"
  cp "$script" "$root/scripts/test.sh"
  printf '#!/bin/sh\nexit 0\n' >"$root/scripts/setup.sh"
  printf '#!/bin/sh\necho "browser build made"\n' >"$root/scripts/build-web.sh"
  cat >"$root/scripts/test-extra.sh" <<'X'
#!/bin/sh
case "$1" in
  tsan)
    echo "[==========] ${FAKE_EXEC_TESTS:-5} tests from 2 test suites ran. (3 ms total)"
    echo "[==========] ${FAKE_AUDIO_TESTS:-7} tests from 3 test suites ran. (9 ms total)" ;;
  fuzz)
    echo "stat::number_of_executed_units: ${FAKE_FUZZ_INPUTS:-1000}" ;;
esac
X
  cat >"$root/tests/e2e/soak.sh" <<'X'
#!/bin/sh
echo "soak: ${FAKE_SOAK_ACTIONS:-42} actions; resident memory 40 MiB after 20 s, 41 MiB at the end"
X
  printf '#!/bin/sh\n' >"$root/build-asan/mag"
  chmod +x "$root"/scripts/*.sh "$root/build-asan/mag"
  # run.sh configures build/ without its tests.
  echo OFF >"$root/build/MAG_TESTS"
  # cmake keeps MAG_TESTS in the build folder's cache: given, it is stored;
  # not given, the cached value stays (ON in a new folder).
  cat >"$root/bin/cmake" <<'X'
#!/usr/bin/env bash
echo "cmake $*" >>"$CALLS"
[ "$1" = "--build" ] && exit 0
dir="" tests=""
while [ $# -gt 0 ]; do
  case "$1" in
    -B) dir="$2"; shift ;;
    -DMAG_TESTS=*) tests="${1#-DMAG_TESTS=}" ;;
  esac
  shift
done
mkdir -p "$dir"
if [ -n "$tests" ]; then echo "$tests" >"$dir/MAG_TESTS"; fi
[ -f "$dir/MAG_TESTS" ] || echo ON >"$dir/MAG_TESTS"
X
  cat >"$root/bin/ctest" <<'X'
#!/usr/bin/env bash
echo "ctest $* (in $(basename "$PWD"))" >>"$CALLS"
n=0 skipped=0 strict=0
case " $* " in *" --no-tests=error "*) strict=1 ;; esac
if [ "$(cat MAG_TESTS 2>/dev/null)" = ON ]; then
  case " $* " in
    *" -L e2e "*) n=${FAKE_E2E_TESTS:-9} ;;
    *" -LE e2e|package "*) n=${FAKE_UNIT_TESTS:-30} ;;
    *" -L package "*) n=${FAKE_PACKAGE_TESTS:-1} ;;
    *" -L web "*) n=1; skipped=${FAKE_WEB_SKIPPED:-0} ;;
  esac
fi
if [ "$n" -eq 0 ]; then
  echo "No tests were found!!!" >&2
  exit $((strict ? 8 : 0))
fi
echo "100% tests passed, 0 tests failed out of $n"
if [ "$skipped" -gt 0 ]; then
  echo "The following tests did not run:"
  printf '\t  1 - web_browser (Skipped)\n'
fi
exit 0
X
  chmod +x "$root/bin/cmake" "$root/bin/ctest"
}

# Runs the suite in a fresh tree with the environment given; sets OUT,
# STATUS and CALLS_LOG.
run_suite() {
  local name="$1"; shift
  local root="$work/$name"
  make_tree "$root"
  CALLS_LOG="$root/calls"
  OUT="$root/out"
  env PATH="$root/bin:$PATH" CALLS="$CALLS_LOG" "$@" bash "$root/scripts/test.sh" >"$OUT" 2>&1
  STATUS=$?
}

expect_line() {
  local name="$1" line="$2"
  grep -qxE -- "$line" "$OUT" || { fail "$name: no line matching '$line'"; sed 's/^/    /' "$OUT" | tail -12; }
}

# A fresh clone after run.sh: every stage runs its tests and counts them.
run_suite fresh
[ "$STATUS" = 0 ] || fail "fresh: status $STATUS"
expect_line fresh 'optimised build and end-to-end tests: passed: 9 tests \([0-9]+ s\)'
expect_line fresh 'AddressSanitizer \+ UndefinedBehaviorSanitizer build and unit tests: passed: 30 tests \([0-9]+ s\)'
expect_line fresh 'audio and exec tests under ThreadSanitizer: passed: 12 tests \([0-9]+ s\)'
expect_line fresh 'article layout fuzzing: passed: 1000 fuzz inputs \([0-9]+ s\)'
expect_line fresh 'random-input soak \(sanitizer build\): passed: 42 soak actions \([0-9]+ s\)'
expect_line fresh 'browser edition: build and browser test: passed: 1 tests \([0-9]+ s\)'
expect_line fresh 'Debian packages: cpack, lintian, install and purge: passed: 1 tests \([0-9]+ s\)'
[ "$(tail -1 "$OUT")" = "stages: 7 passed, 0 failed" ] || fail "fresh: last line '$(tail -1 "$OUT")'"
# Every ctest call fails on finding no test; every build configured has
# its tests on.
if grep '^ctest ' "$CALLS_LOG" | grep -vq -- '--no-tests=error'; then
  fail "fresh: a ctest call without --no-tests=error: $(grep '^ctest ' "$CALLS_LOG" | grep -v -- '--no-tests=error')"
fi
grep -q '^ctest ' "$CALLS_LOG" || fail "fresh: ctest never ran"
if grep '^cmake -S' "$CALLS_LOG" | grep -vq -- '-DMAG_TESTS=ON'; then
  fail "fresh: a build configured without -DMAG_TESTS=ON: $(grep '^cmake -S' "$CALLS_LOG" | grep -v -- '-DMAG_TESTS=ON')"
fi

# Each way a stage can run nothing: that stage fails, the others pass, the
# run fails.
while read -r name setting stage; do
  run_suite "$name" "$setting"
  [ "$STATUS" != 0 ] || fail "$name: the run passed though a stage ran no test"
  expect_line "$name" "$stage: failed.*"
  passed=$(grep -c ': passed: ' "$OUT")
  [ "$passed" = 6 ] || fail "$name: $passed stages passed, not the other 6"
  [ "$(tail -1 "$OUT")" = "stages: 6 passed, 1 failed" ] || fail "$name: last line '$(tail -1 "$OUT")'"
done <<'CASES'
no-e2e FAKE_E2E_TESTS=0 optimised build and end-to-end tests
no-package FAKE_PACKAGE_TESTS=0 Debian packages: cpack, lintian, install and purge
no-unit FAKE_UNIT_TESTS=0 AddressSanitizer \+ UndefinedBehaviorSanitizer build and unit tests
no-gtest FAKE_EXEC_TESTS=0 audio and exec tests under ThreadSanitizer
no-fuzz FAKE_FUZZ_INPUTS=0 article layout fuzzing
no-soak FAKE_SOAK_ACTIONS=0 random-input soak \(sanitizer build\)
web-skipped FAKE_WEB_SKIPPED=1 browser edition: build and browser test
CASES

if [ "$failures" -gt 0 ]; then
  echo "test.sh: $failures failures"
  exit 1
fi
echo "test.sh: runs every stage's tests, counts them, fails a stage that ran none"
