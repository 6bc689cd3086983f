#!/usr/bin/env bash
# Builds and runs the whole test suite: first under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the browser build played in headless chromium (its frame time beside the desktop build's),
# then the warnings-as-errors build whose ctest summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
bash scripts/web-test.sh --native build/ci/arcwood
ctest --preset ci -j "$jobs"
