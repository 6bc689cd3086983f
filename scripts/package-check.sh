#!/usr/bin/env bash
# Makes the .deb from a build folder (default build/ci), checks it with Debian's lintian (any error
# or warning fails; packaging/lintian-overrides holds the tags left out, with their reasons), and
# starts the packaged program from the unpacked package.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/ci}"
rm -f "$build"/arcwood_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
deb="$(ls "$build"/arcwood_*.deb)"
echo "package-check: lintian $deb"
lintian --fail-on error,warning "$deb"
root="$build/deb-root"
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
env --unset=ARCWOOD_CONTENT "$root/usr/games/arcwood" --help >/dev/null
rm -rf "$root"
