#!/usr/bin/env bash
# The browser test: builds build/web/ (scripts/web.sh), then plays it in Debian's headless chromium
# as a phone with touch, and in Debian's Firefox ESR and WebKitGTK (web/test/browser-test.mjs,
# driven by puppeteer-core from npm, pinned in web/test/package-lock.json; no browser is downloaded).
# Extra arguments go to the test, for example `--native build/ci/arcwood` for a frame-time figure of
# the desktop build beside it; with --native the desktop and WebAssembly builds' dumps are compared
# first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh
cd web/test
# npm ci only when the pinned packages changed since the last install.
stamp="node_modules/.arcwood-lock.sha256"
want="$(sha256sum package-lock.json | cut -d' ' -f1)"
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$want" ]; then
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
  echo "$want" >"$stamp"
fi
cd ../..
# With the desktop build named (--native PATH), the README's headless runs are played by it and by
# the WebAssembly build under Node.js, and their dumps must be byte-identical (web/test/dump-check.mjs).
native=""
args=("$@")
for ((i = 0; i + 1 < ${#args[@]}; ++i)); do
  if [ "${args[i]}" = "--native" ]; then native="${args[i + 1]}"; fi
done
if [ -n "$native" ]; then
  # Emscripten's optimiser needs Debian's acorn, which a Node.js from elsewhere does not look for.
  export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
  cmake --build build/web-build -j "${ARCWOOD_JOBS:-$(nproc)}" --target arcwood_node
  node web/test/dump-check.mjs --native "$native" --node build/web-build/arcwood_node.js
fi
exec node web/test/browser-test.mjs "$@"
