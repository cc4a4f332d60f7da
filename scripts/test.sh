#!/usr/bin/env bash
# Installs what is missing, then runs every stage of the test suite, each
# even when an earlier one failed: the optimised build and its end-to-end
# tests; the build with AddressSanitizer and UndefinedBehaviorSanitizer and
# the unit tests (each test runs once: the unit tests where the sanitizers
# watch them, the end-to-end scripts in the build that ships; the soak drives
# the sanitizer build under X);
# the audio and exec tests under ThreadSanitizer; a bounded fuzz run of the
# article layout; a random-input soak of the sanitizer build under Xvfb; the
# browser edition, built and compared frame by frame with the native reader.
# Ends with one line per stage, saying how many tests (fuzz inputs, soak
# actions) it ran, and a non-zero status if any stage failed. A stage that
# ran nothing has failed: it tested nothing.
# Every build tested here is configured with its tests on, whatever an
# earlier run.sh (which builds without them) left in its cache.
# MAG_SOAK_SECONDS (default 60) and MAG_FUZZ_SECONDS (default 45) bound the
# fuzz run and the soak.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
# A compiler cache, where one is installed, makes a second run cheap.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# The tests' precompiled header is cached only when ccache may overlook its
# time stamps.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

# What the running stage has run so far, and in what unit.
ran=0
unit="tests"

# Runs a command with its output shown and also kept in $log_file; returns
# the command's status.
log_file=""
logged() {
  log_file="$(mktemp)"
  "$@" 2>&1 | tee "$log_file"
  return "${PIPESTATUS[0]}"
}

# ctest in a build folder, failing when it finds no test (ctest itself
# passes then); the tests it ran are added to the stage's count.
run_ctest() {
  local dir="$1"; shift
  logged bash -c 'cd "$1" && shift && exec ctest --no-tests=error "$@"' ctest "$dir" "$@"
  local status=$? n skipped
  n=$(sed -n 's/.*tests\{0,1\} failed out of \([0-9][0-9]*\)$/\1/p' "$log_file" | tail -1)
  # A test that skipped itself tested nothing.
  skipped=$(grep -cE '^[[:space:]]*[0-9]+ - .*\(Skipped\)$' "$log_file")
  ran=$((ran + ${n:-0} - skipped))
  rm -f "$log_file"
  return "$status"
}

# Adds the tests that the GoogleTest programs whose output is in the file
# ran (each ends with "[==========] N tests from M test suites ran."); false
# when one of them ran none.
count_gtest() {
  local n all=0
  for n in $(sed -n 's/^\[==========\] \([0-9][0-9]*\) tests\{0,1\} from .* ran\..*$/\1/p' "$1"); do
    ran=$((ran + n))
    [ "$n" -gt 0 ] || { echo "a test program ran no test"; all=1; }
  done
  return "$all"
}

# The unit tests run in the sanitizer build alone: here they would only be
# compiled, a third of the build's time.
configure_optimised() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMAG_TESTS=ON -DMAG_UNIT_TESTS=OFF -DMAG_BENCH=ON "${launcher[@]}"
}

optimised() {
  configure_optimised &&
    cmake --build build -j"$jobs" &&
    run_ctest build --output-on-failure -j"$jobs" --timeout 300 -L e2e
}

sanitized() {
  # -O1 with line tables only: about half the build time of -O2 -g, and the
  # sanitizers' reports still name every function and line.
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAG_SANITIZE=ON -DMAG_TESTS=ON -DMAG_UNIT_TESTS=ON -DMAG_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" "${launcher[@]}" &&
    cmake --build build-asan -j"$jobs" &&
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      run_ctest build-asan --output-on-failure -j"$jobs" --timeout 600 -LE "e2e|package"
}

# The Debian packages of the optimised build, through lintian.
packages() { run_ctest build --output-on-failure -L package; }

threads() {
  logged ./scripts/test-extra.sh tsan
  local status=$?
  count_gtest "$log_file" || status=1
  rm -f "$log_file"
  return "$status"
}

fuzzing() {
  unit="fuzz inputs"
  logged ./scripts/test-extra.sh fuzz
  local status=$? n
  n=$(sed -n 's/^stat::number_of_executed_units: *\([0-9][0-9]*\).*/\1/p' "$log_file" | tail -1)
  ran=$((ran + ${n:-0}))
  rm -f "$log_file"
  return "$status"
}

soak() {
  unit="soak actions"
  [ -x build-asan/mag ] || { echo "no sanitizer build of the reader"; return 1; }
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    logged bash tests/e2e/soak.sh build-asan/mag "${MAG_SOAK_SECONDS:-60}"
  local status=$? n
  n=$(sed -n 's/^soak: \([0-9][0-9]*\) actions;.*/\1/p' "$log_file" | tail -1)
  ran=$((ran + ${n:-0}))
  rm -f "$log_file"
  return "$status"
}

build_web() { ./scripts/build-web.sh; }

web() {
  # build-web.sh configures build/ as it finds it; the browser test and the
  # native reference it compares with are tests of build/.
  build_web &&
    configure_optimised &&
    cmake --build build -j"$jobs" --target reference_frames &&
    run_ctest build --output-on-failure -L web --timeout 600
}

setup() { ./scripts/setup.sh; }

stages=(optimised packages sanitized threads fuzzing soak web)
declare -A titles=(
  [optimised]="optimised build and end-to-end tests"
  [packages]="Debian packages: cpack, lintian, install and purge"
  [sanitized]="AddressSanitizer + UndefinedBehaviorSanitizer build and unit tests"
  [threads]="audio and exec tests under ThreadSanitizer"
  [fuzzing]="article layout fuzzing"
  [soak]="random-input soak (sanitizer build)"
  [web]="browser edition: build and browser test"
)

setup || { echo "setup failed: nothing can be built"; exit 1; }

declare -A results=()
failed=0
for stage in "${stages[@]}"; do
  echo "== ${titles[$stage]}"
  started=$SECONDS
  ran=0
  unit="tests"
  if "$stage"; then
    if [ "$ran" -gt 0 ]; then
      results[$stage]="passed: $ran $unit"
    else
      results[$stage]="failed: no $unit ran"
      failed=1
    fi
  else
    results[$stage]="failed ($ran $unit ran)"
    failed=1
  fi
  results[$stage]+=" ($((SECONDS - started)) s)"
done

echo "== summary"
passed_stages=0
for stage in "${stages[@]}"; do
  echo "${titles[$stage]}: ${results[$stage]}"
  case "${results[$stage]}" in passed:*) passed_stages=$((passed_stages + 1)) ;; esac
done
echo "stages: $passed_stages passed, $((${#stages[@]} - passed_stages)) failed"
exit "$failed"
