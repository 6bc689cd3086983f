#!/usr/bin/env bash
# Builds the libraries of the web build for WebAssembly from Debian's source packages: SDL2,
# FreeType, SDL2_ttf, SDL2_mixer (only the WAVE loader: the game's cues are generated) and Box2D.
# The sources are those of the -dev packages installed here, fetched by apt's own source download
# through a private apt configuration in build/web-deps/apt that reuses this machine's archive
# entries (the machine's own configuration is left as it is).
# The result lands in a cache folder outside the clone, keyed by this script, Emscripten and the
# source versions, so a fresh clone on the same machine reuses it. Prints that folder last.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$root/build/web-deps"
jobs="${ARCWOOD_JOBS:-$(nproc)}"
# Emscripten's optimiser needs Debian's acorn, which a Node.js from elsewhere does not look for.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

say() { echo "web-deps: $*" >&2; }

# The binary package whose source is built, for each library in build order.
dev_packages=(libsdl2-dev libfreetype-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev)
sources=()
for p in "${dev_packages[@]}"; do
  sources+=("$(dpkg-query -W -f='${source:Package}=${source:Version}' "$p")")
done
key="$({ cat "${BASH_SOURCE[0]}"; emcc --version | head -n 1; printf '%s\n' "${sources[@]}"; } | sha256sum | cut -c1-16)"
cache="${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/arcwood-web"
prefix="$cache/$key"
if [ -f "$prefix/complete" ]; then
  say "libraries from the cache ($prefix)"
  echo "$prefix"
  exit 0
fi

# A private apt: the machine's archive entries as source entries, lists and downloads in $work/apt.
make_apt_config() {
  local apt="$work/apt"
  rm -rf "$apt"
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/preferences.d"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -E 's/^Types:.*$/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -nE 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$f" >"$apt/sources.list.d/$(basename "$f").list"
  done
  cat >"$apt/apt.conf" <<CONF
Dir::Etc::sourcelist "/dev/null";
Dir::Etc::sourceparts "$apt/sources.list.d";
Dir::Etc::preferencesparts "$apt/preferences.d";
Dir::State::lists "$apt/lists";
Dir::Cache "$apt/cache";
APT::Sandbox::User "root";
CONF
  echo "$apt/apt.conf"
}

fetch_sources() {
  local conf
  conf="$(make_apt_config)"
  say "reading the source index"
  APT_CONFIG="$conf" apt-get update -qq >&2
  rm -rf "$work/src"
  mkdir -p "$work/src"
  local s name
  for s in "${sources[@]}"; do
    name="${s%%=*}"
    say "fetching $s"
    # The installed version first; if the archive has moved on, its current one.
    (cd "$work/src" && { APT_CONFIG="$conf" apt-get source -qq --download-only "$s" >&2 ||
      APT_CONFIG="$conf" apt-get source -qq --download-only "$name" >&2; })
    local dsc
    dsc="$(ls "$work/src/${name}"_*.dsc | head -n 1)"
    (cd "$work/src" && dpkg-source --no-check -x "$(basename "$dsc")" "$name" >/dev/null)
  done
}

cmake_build() {
  local name="$1"
  shift
  say "building $name"
  emcmake cmake -S "$work/src/$name" -B "$work/obj/$name" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$stage" -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_FIND_ROOT_PATH="$stage" \
    "$@" >"$work/obj/$name.log" 2>&1 || { cat "$work/obj/$name.log" >&2; return 1; }
  cmake --build "$work/obj/$name" -j "$jobs" >>"$work/obj/$name.log" 2>&1 || { tail -n 40 "$work/obj/$name.log" >&2; return 1; }
  cmake --install "$work/obj/$name" >>"$work/obj/$name.log" 2>&1
}

fetch_sources
stage="$prefix.partial"
rm -rf "$stage" "$work/obj"
mkdir -p "$stage" "$work/obj"
cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
cmake_build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2_DIR="$stage/lib/cmake/SDL2"
cmake_build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$stage/lib/cmake/SDL2"
cmake_build box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
printf '%s\n' "${sources[@]}" >"$stage/sources"
touch "$stage/complete"
rm -rf "$prefix"
mv "$stage" "$prefix"
say "libraries built into $prefix"
echo "$prefix"
