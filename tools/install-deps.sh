#!/usr/bin/env bash
# Installs the Debian packages the game builds and tests with; skips what is there already.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-mixer-dev libgl-dev libegl-dev libimgui-dev libstb-dev
  libbullet-dev nlohmann-json3-dev libsqlite3-dev libglm-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format
  xvfb xauth libgl1-mesa-dri
  desktop-file-utils appstream groff-base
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

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
