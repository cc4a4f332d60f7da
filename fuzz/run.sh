#!/usr/bin/env bash
# Builds the article layout's fuzz target with clang and runs it for a
# bounded time: fuzz/run.sh [seconds] (default 60). Each input has 10 seconds
# (MAG_FUZZ_INPUT_SECONDS). Exits non-zero when the fuzzer finds a fault or a
# hang; the input that shows it is kept in
# $MAG_FUZZ_BUILD/fuzz-artifacts/.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${MAG_FUZZ_BUILD:-$root/build-fuzz}
seconds=${1:-60}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMAG_FUZZ=ON -DMAG_TESTS=OFF -DMAG_BENCH=OFF >/dev/null
cmake --build "$build" --target render_text_fuzz -j2

# The seed corpus: our own small articles with every kind of markup, the
# articles' sources, and the built articles where a build made them.
# The built articles' pictures go into the program folder, so that those
# articles are laid out whole.
corpus=$(mktemp -d)
progdir=$(mktemp -d)
trap 'rm -rf "$corpus" "$progdir"' EXIT
mkdir -p "$progdir/data/articles/pictures"
cp "$root"/fuzz/seeds/* "$corpus"/
for folder in "$root/content/articles" "$root/build/data/articles" "$build/data/articles"; do
  if [ -d "$folder" ]; then
    for file in "$folder"/*.txt; do
      [ -f "$file" ] && cp "$file" "$corpus/$(basename "$(dirname "$folder")")-$(basename "$file")"
    done
    if [ -d "$folder/pictures" ]; then
      cp "$folder"/pictures/* "$progdir/data/articles/pictures/" 2>/dev/null || true
    fi
  fi
done
export MAG_FUZZ_PROGDIR="$progdir"

mkdir -p "$build/fuzz-artifacts"
# An input that takes longer than its time limit is a fault like a crash: a
# hang must fail the run, not stall it.
"$build/render_text_fuzz" -max_total_time="$seconds" -timeout="${MAG_FUZZ_INPUT_SECONDS:-10}" \
  -rss_limit_mb=2048 -max_len=65536 \
  -dict="$root/fuzz/render_text.dict" -artifact_prefix="$build/fuzz-artifacts/" \
  -print_final_stats=1 "$corpus"
