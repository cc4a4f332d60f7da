#!/usr/bin/env bash
# Installs the Debian 12 packages the reader, its tools and its tests need,
# when any is missing. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libopenmpt-dev libfreetype-dev libpng-dev fonts-dejavu-core fonts-dejavu-extra
  libtomlplusplus-dev libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev ccache
  libxrandr-dev dpkg-dev desktop-file-utils lintian appstream
  xvfb xdotool x11-apps x11-utils imagemagick
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
