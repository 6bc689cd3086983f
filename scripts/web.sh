#!/usr/bin/env bash
# Builds the game for a phone's browser into build/web/: index.html and the page's files,
# arcwood.js, arcwood.wasm and arcwood.data (the content and the font). Serve that folder with any
# static web server. The libraries come from scripts/web-deps.sh (cached; only the game is rebuilt).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
bash scripts/setup.sh
# Emscripten's optimiser needs Debian's acorn, which a Node.js from elsewhere does not look for.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
prefix="$(bash scripts/web-deps.sh)"
mkdir -p build
emcmake cmake -S . -B build/web-build -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$root/build/web" >build/web-build.log 2>&1 ||
  { cat build/web-build.log >&2; exit 1; }
cmake --build build/web-build -j "${ARCWOOD_JOBS:-$(nproc)}"
ls -l build/web
