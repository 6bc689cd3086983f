#!/usr/bin/env bash
# Fuzzes one reader for N seconds (default 600) on a scratch copy of its seed corpus in
# corpus-run/<target>, so new inputs never touch the committed seeds. Crashing inputs land in
# corpus-run/<target>/artifacts; copy the ones you fix into fuzz/corpus/<target> (the plain
# build's tests replay fuzz/corpus/content).
#   scripts/fuzz.sh content|nrbf [seconds] [extra libFuzzer flags...]
#     content  the content loader
#     nrbf     the save-file reader
set -euo pipefail

usage() { echo "usage: scripts/fuzz.sh content|nrbf [seconds] [extra libFuzzer flags...]" >&2; exit 2; }

target="${1:-}"
shift || true
seconds="${1:-600}"
shift || true
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="${ARCWOOD_JOBS:-3}"

case "$target" in
  content)
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz --target content_loader_fuzz -j "$jobs"
    fuzzer="$root/build/fuzz/fuzz/content_loader_fuzz"
    options=(-dict="$root/fuzz/content.dict" -max_len=32768 -timeout=10 -rss_limit_mb=2048)
    ;;
  nrbf)
    # The save reader needs nothing of the game, so it still builds when the game's build does not.
    if cmake --preset fuzz >/dev/null 2>&1 && cmake --build --preset fuzz --target nrbf_reader_fuzz -j "$jobs"; then
      fuzzer="$root/build/fuzz/fuzz/nrbf_reader_fuzz"
    else
      echo "fuzz preset did not configure or build; building the fuzzer on its own" >&2
      cmake -S fuzz -B build/fuzz-nrbf -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
      cmake --build build/fuzz-nrbf --target nrbf_reader_fuzz -j "$jobs"
      fuzzer="$root/build/fuzz-nrbf/nrbf_reader_fuzz"
    fi
    # A save is a few hundred bytes, so a single allocation of megabytes means the reader trusted
    # a count it should have checked.
    options=(-timeout=5 -rss_limit_mb=1024 -malloc_limit_mb=8)
    ;;
  *) usage ;;
esac

run="$root/corpus-run/$target"
mkdir -p "$run/corpus" "$run/artifacts"
cp -n "fuzz/corpus/$target"/* "$run/corpus/"

exec "$fuzzer" "$run/corpus" \
  -max_total_time="$seconds" \
  -artifact_prefix="$run/artifacts/" \
  "${options[@]}" \
  -print_final_stats=1 \
  "$@"
