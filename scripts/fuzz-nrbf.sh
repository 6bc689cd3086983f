#!/usr/bin/env bash
# Fuzzes the save-file reader for N seconds (default 600) on a scratch copy of
# the seed corpus in corpus-run/nrbf, so new inputs never touch the committed
# seeds. Crashing inputs land in corpus-run/nrbf/artifacts; copy the ones you
# fix into fuzz/corpus/nrbf.
#   scripts/fuzz-nrbf.sh [seconds] [extra libFuzzer flags...]
set -euo pipefail

seconds="${1:-600}"
shift || true
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

if cmake --preset fuzz >/dev/null 2>&1 && cmake --build --preset fuzz --target nrbf_reader_fuzz; then
  fuzzer="$root/build/fuzz/fuzz/nrbf_reader_fuzz"
else
  echo "fuzz preset did not configure or build; building the fuzzer on its own" >&2
  cmake -S fuzz -B build/fuzz-nrbf -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
  cmake --build build/fuzz-nrbf --target nrbf_reader_fuzz
  fuzzer="$root/build/fuzz-nrbf/nrbf_reader_fuzz"
fi

run="$root/corpus-run/nrbf"
mkdir -p "$run/corpus" "$run/artifacts"
cp -n fuzz/corpus/nrbf/* "$run/corpus/"

# A save is a few hundred bytes, so a single allocation of megabytes means the
# reader trusted a count it should have checked.
exec "$fuzzer" "$run/corpus" \
  -max_total_time="$seconds" \
  -artifact_prefix="$run/artifacts/" \
  -timeout=5 \
  -rss_limit_mb=1024 \
  -malloc_limit_mb=8 \
  -print_final_stats=1 \
  "$@"
