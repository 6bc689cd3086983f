#!/usr/bin/env bash
# Formats the C++ sources with the style in .clang-format (clang-format 14), or with --check
# lists the files that stray from it and fails, changing nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.hpp')
if [ "${1:-}" = "--check" ]; then
  clang-format-14 --dry-run --Werror "${files[@]}" || {
    echo "format: these sources stray from .clang-format; run scripts/format.sh" >&2
    exit 1
  }
else
  clang-format-14 -i "${files[@]}"
fi
