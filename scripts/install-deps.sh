#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, only when some are missing.
set -euo pipefail
packages=(
    cmake g++ make pkg-config clang libclang-rt-14-dev clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    libsfml-dev libopenal-dev libvorbis-dev libogg-dev libflac-dev libfreetype-dev
    libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri libx11-dev
    libcairo2-dev
    xvfb xauth x11-utils xdotool imagemagick
    fonts-dejavu-core fonts-play
    python3
    dpkg-dev file lintian desktop-file-utils appstream man-db
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
