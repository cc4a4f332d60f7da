#!/usr/bin/env bash
# The checks beyond the two CTest runs, each a stage of scripts/test.sh:
#   test-extra.sh tsan   the audio and exec tests under ThreadSanitizer
#   test-extra.sh fuzz   a short, bounded fuzz run of the article layout
# Without an argument it runs both.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

tsan() {
  echo "== audio tests under ThreadSanitizer"
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAG_TSAN=ON -DMAG_BENCH=OFF "${launcher[@]}" >/dev/null
  cmake --build build-tsan -j"$jobs" --target test_audio test_exec
  TSAN_OPTIONS=halt_on_error=1 ./build-tsan/test_exec
  TSAN_OPTIONS=halt_on_error=1 ./build-tsan/test_audio
}

fuzz() {
  echo "== article layout fuzzing (bounded)"
  MAG_FUZZ_BUILD="$PWD/build-fuzz" ./fuzz/run.sh "${MAG_FUZZ_SECONDS:-45}"
}

case "${1:-all}" in
  tsan) tsan ;;
  fuzz) fuzz ;;
  all) tsan; fuzz ;;
  *) echo "usage: $0 [tsan|fuzz]" >&2; exit 2 ;;
esac
