#!/usr/bin/env bash
# Builds and runs the whole test suite: after a check of the code style, first under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the browser build played in headless
# chromium (its frame time beside the desktop build's), Firefox and WebKit, then the
# warnings-as-errors build (for x86-64-v3, with fused multiply-adds, where the processor has them)
# whose ctest summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
# The code style first: it takes seconds and names the files to fix.
bash scripts/format.sh --check

# The browser build's libraries (cached after the first run) are made beside the sanitizer build:
# their configure steps are long and use one core.
mkdir -p build
setsid bash scripts/web-deps.sh >build/web-deps.out 2>&1 &
web_deps=$!
# A failing step ends the script; the libraries' build (its own process group) ends with it.
trap 'kill -- "-$web_deps" 2>/dev/null || true' EXIT

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

# The ci build runs on fused multiply-add code where this processor has it (as a phone's arm64
# does), the sanitizer build on baseline x86-64: the level's pinned hash holds for both targets.
march=""
if grep -qw avx2 /proc/cpuinfo && grep -qw fma /proc/cpuinfo; then
  march="-march=x86-64-v3"
else
  echo "test: this processor has no AVX2 and FMA; the pinned hash is checked for baseline x86-64 only" >&2
fi
cmake --preset ci -DCMAKE_CXX_FLAGS="$march" >/dev/null
cmake --build --preset ci -j "$jobs"
# The .deb from the same build, checked by Debian's lintian.
bash scripts/package-check.sh build/ci
wait "$web_deps" || { cat build/web-deps.out >&2; exit 1; }
bash scripts/web-test.sh --native build/ci/arcwood
ctest --preset ci -j "$jobs"
