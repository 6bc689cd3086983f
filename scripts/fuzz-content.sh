#!/usr/bin/env bash
# Fuzzes the content loader for N seconds (default 600) on a scratch copy of the seed corpus in
# corpus-run/content, so new inputs never touch the committed seeds. Crashing inputs land in
# corpus-run/content/artifacts; copy the ones you fix into fuzz/corpus/content, where the plain
# build's tests replay them.
#   scripts/fuzz-content.sh [seconds] [extra libFuzzer flags...]
set -euo pipefail

seconds="${1:-600}"
shift || true
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target content_loader_fuzz -j "${ARCWOOD_JOBS:-3}"

run="$root/corpus-run/content"
mkdir -p "$run/corpus" "$run/artifacts"
cp -n fuzz/corpus/content/* "$run/corpus/"

exec "$root/build/fuzz/fuzz/content_loader_fuzz" "$run/corpus" \
  -max_total_time="$seconds" \
  -artifact_prefix="$run/artifacts/" \
  -dict="$root/fuzz/content.dict" \
  -max_len=32768 \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -print_final_stats=1 \
  "$@"
