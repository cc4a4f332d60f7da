#!/usr/bin/env bash
# Serves the browser edition's site folder, build-web/site/ (made by
# scripts/build-web.sh), on localhost with the two headers that threads in
# WebAssembly need, its files compressed. Open the address it prints.
#   ./scripts/serve-web.sh [PORT]     (default 8000)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build-web/site/mag.js ]; then
  ./scripts/build-web.sh
fi
exec python3 web/serve.py build-web/site "${1:-8000}"
