#!/usr/bin/env bash
# Builds the browser edition into build-web/: index.html, the program
# (mag.js, mag.wasm, mag.worker.js), its data folder packaged beside it
# (mag.data) and the page's scripts. The data folder is made by the native
# build's issue builder (build/data), so that part is built first.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

# Debian's emscripten and the module its optimiser needs; Chromium for the
# browser test; npm for libopenmpt's WebAssembly build and the test's driver.
packages=(emscripten node-acorn chromium python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js and npm may come from elsewhere than Debian's packages of those names.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
(cd web && npm ci --no-audit --no-fund)

jobs="$(nproc)"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

echo "== native data folder (build/)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "${launcher[@]}"
cmake --build build -j"$jobs" --target mag_data

echo "== browser build (build-web/)"
# Emscripten's JavaScript optimiser loads acorn from Debian's Node modules.
export NODE_PATH="$(dirname "$(dirname "$(dpkg -L node-acorn | grep -m1 '/acorn/package.json$')")")"
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DMAG_WEB_DATA="$PWD/build/data" "${launcher[@]}"
cmake --build build-web -j"$jobs"
echo "build-web/ is ready: ./scripts/serve-web.sh serves it."
