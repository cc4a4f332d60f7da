#!/usr/bin/env bash
# Installs what is missing, builds the reader and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMAG_TESTS=OFF -DMAG_BENCH=OFF
cmake --build build -j"$(nproc)" --target mag mag_data
exec ./build/mag
