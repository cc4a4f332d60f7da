#!/usr/bin/env bash
# Installs what is missing, builds the reader twice (optimised, and with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs the whole test
# suite on both, then the audio tests under ThreadSanitizer and a short fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
jobs="$(nproc)"

echo "== optimised build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMAG_BENCH=ON
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 300)

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAG_SANITIZE=ON -DMAG_BENCH=OFF
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j"$jobs" --timeout 600)

if [ -x scripts/test-extra.sh ]; then
  ./scripts/test-extra.sh
fi
