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
# Ends with one line per stage and a non-zero status if any stage failed.
# MAG_SOAK_SECONDS (default 60) and MAG_FUZZ_SECONDS (default 45) bound the
# last two.
set -uo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh || { echo "setup failed: nothing can be built"; exit 1; }
jobs="$(nproc)"
# A compiler cache, where one is installed, makes a second run cheap.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# The tests' precompiled header is cached only when ccache may overlook its
# time stamps.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

optimised() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMAG_BENCH=ON "${launcher[@]}" &&
    cmake --build build -j"$jobs" &&
    (cd build && ctest --output-on-failure -j"$jobs" --timeout 300 -L e2e)
}

sanitized() {
  # -O1 with line tables only: about half the build time of -O2 -g, and the
  # sanitizers' reports still name every function and line.
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAG_SANITIZE=ON -DMAG_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" "${launcher[@]}" &&
    cmake --build build-asan -j"$jobs" &&
    (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
       ctest --output-on-failure -j"$jobs" --timeout 600 -LE "e2e|package")
}

# The Debian packages of the optimised build, through lintian.
packages() { (cd build && ctest --output-on-failure --no-tests=error -L package); }

threads() { ./scripts/test-extra.sh tsan; }
fuzzing() { ./scripts/test-extra.sh fuzz; }

soak() {
  [ -x build-asan/mag ] || { echo "no sanitizer build of the reader"; return 1; }
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    bash tests/e2e/soak.sh build-asan/mag "${MAG_SOAK_SECONDS:-60}"
}

web() {
  ./scripts/build-web.sh &&
    (cd build && ctest --output-on-failure -L web --timeout 600)
}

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
declare -A results=()
failed=0
for stage in "${stages[@]}"; do
  echo "== ${titles[$stage]}"
  started=$SECONDS
  if "$stage"; then
    results[$stage]="passed"
  else
    results[$stage]="failed"
    failed=1
  fi
  results[$stage]+=" ($((SECONDS - started)) s)"
done

echo "== summary"
for stage in "${stages[@]}"; do
  echo "${titles[$stage]}: ${results[$stage]}"
done
exit "$failed"
