#!/usr/bin/env bash
# Builds the game and starts it. For now the game runs in the headless simulator on the demo
# scene and prints what happened; extra arguments go to arcwood.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target arcwood
if [ $# -eq 0 ]; then
  set -- --headless --scene 4 --frames 180 --script content/scripts/demo.json
fi
exec ./build/release/arcwood "$@"
