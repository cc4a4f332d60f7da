#!/usr/bin/env bash
# The checks beyond the two CTest runs: the audio tests under
# ThreadSanitizer, and a short, bounded fuzz run of the article layout.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

echo "== audio tests under ThreadSanitizer"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAG_TSAN=ON -DMAG_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$jobs" --target test_audio test_exec
TSAN_OPTIONS=halt_on_error=1 ./build-tsan/test_exec
TSAN_OPTIONS=halt_on_error=1 ./build-tsan/test_audio

echo "== article layout fuzzing (bounded)"
MAG_FUZZ_BUILD="$PWD/build-fuzz" ./fuzz/run.sh "${MAG_FUZZ_SECONDS:-45}"
