#!/usr/bin/env bash
# The browser test: builds build/web/ (scripts/web.sh), then plays it in Debian's headless chromium
# as a phone with touch, and in Debian's Firefox ESR and WebKitGTK (web/test/browser-test.mjs,
# driven by puppeteer-core from npm, pinned in web/test/package-lock.json; no browser is downloaded). Extra arguments go to the test,
# for example `--native build/ci/arcwood` for a frame-time figure of the desktop build beside it.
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
exec node web/test/browser-test.mjs "$@"
