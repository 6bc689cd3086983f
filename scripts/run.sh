#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to arcwood (see --help), for
# example `--headless` for the simulator or `--screenshot FILE` for a picture without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target arcwood
wants_window=1
for a in "$@"; do
  case "$a" in --headless|--screenshot|--help|--version) wants_window=0 ;; esac
done
if [ "$wants_window" = 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "run: no display here; the game runs on a virtual one (Xvfb), so nothing shows on this screen." >&2
  echo "run: to see it, run this command on a machine with a display." >&2
  exec xvfb-run -a -s "-screen 0 1280x720x24" ./build/release/arcwood "$@"
fi
exec ./build/release/arcwood "$@"
