#!/usr/bin/env bash
# Installs every Debian package the game, its tests and its tools need, if any is missing.
# Runs as root on a fresh machine (or with sudo when available).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev fonts-dejavu-core
  libbox2d-dev nlohmann-json3-dev libglm-dev libcli11-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev clang-format-14
  xvfb xauth
  # The browser build and its test (Emscripten, source packages unpacked, the browsers of three
  # engines, the font subsetter); the man page.
  emscripten dpkg-dev chromium firefox-esr webkit2gtk-driver fonttools
  help2man
  # The .deb's check.
  lintian
  # The balance run's picture.
  gnuplot-nox
)
# Node.js and npm run the browser test; a machine that has them from elsewhere keeps its own.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then packages+=(nodejs npm); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
