#!/usr/bin/env bash
# Builds and runs the whole test suite: first under AddressSanitizer and UndefinedBehaviorSanitizer,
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
ctest --preset ci -j "$jobs"
