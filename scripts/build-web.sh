#!/usr/bin/env bash
# Builds the browser edition into build-web/ and makes the folder to
# publish, build-web/site/: the page and its scripts, the program (mag.js,
# mag.wasm, mag.worker.js), the data folder in packs (data-*.pack,
# data.json) and a compressed copy of each (.gz, .br). The data folder is
# made by the native build's issue builder (build/data), so that part is
# built first.
#
#   --data DIR   package a maker's issue instead: DIR is an issue folder
#                (issue.toml beside articles/, pictures/, music/), built here
#                with the native issue builder, or a data folder it built
set -euo pipefail

usage() { sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; }
custom=""
while [ $# -gt 0 ]; do
  case "$1" in
    --data) [ $# -ge 2 ] || { echo "build-web.sh: --data needs a folder" >&2; exit 2; }; custom="$2"; shift 2 ;;
    --data=*) custom="${1#--data=}"; shift ;;
    -h|--help) usage; exit 0 ;;
    *) echo "build-web.sh: unknown option '$1' (see --help)" >&2; exit 2 ;;
  esac
done
if [ -n "$custom" ]; then
  if [ -f "$custom/issue.toml" ] || [ -f "$custom/articles/intro.txt" -a -f "$custom/16bit-tex_font.raw" ]; then
    custom="$(cd "$custom" && pwd)"
  else
    echo "build-web.sh: '$custom' is neither an issue folder (issue.toml) nor a data folder (articles/intro.txt)" >&2
    exit 2
  fi
fi
cd "$(dirname "$0")/.."
./scripts/setup.sh

# Debian's emscripten and the module its optimiser needs; Chromium for the
# browser test; npm for libopenmpt's WebAssembly build and the test's driver;
# brotli for the site's compressed copies.
packages=(emscripten node-acorn chromium python3 brotli)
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
cmake --build build -j"$jobs" --target mag_data issue-builder

data="$PWD/build/data"
if [ -n "$custom" ]; then
  # A copy of the maker's issue, so that its stamp tells the link when the
  # packaged data changed.
  echo "== the maker's issue ($custom)"
  rm -rf build/web-data
  if [ -f "$custom/issue.toml" ]; then
    build/issue-builder build "$custom" build/web-data
  else
    cp -r "$custom" build/web-data
  fi
  data="$PWD/build/web-data"
fi

echo "== browser build (build-web/)"
# Emscripten's JavaScript optimiser loads acorn from Debian's Node modules.
export NODE_PATH="$(dirname "$(dirname "$(dpkg -L node-acorn | grep -m1 '/acorn/package.json$')")")"
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DMAG_WEB_DATA="$data" "${launcher[@]}"
cmake --build build-web -j"$jobs"

echo "== the site (build-web/site/)"
# The page's icon: the same drawing as the desktop's.
build/issue-builder icon build-web/favicon.png 32
python3 web/make-site.py build-web "$data" build-web/site
echo "build-web/site/ is ready to publish: ./scripts/serve-web.sh serves it."
