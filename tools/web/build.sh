#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly, Emscripten) into build/web/site:
# index.html, quendrabask.js, quendrabask.wasm, quendrabask.data (catalogues, texts, fonts, sprites,
# sounds), plus bare.html, a bare SDL2 page built the same way that the start-up is measured against.
#
# The SDL2 libraries are built from Debian's source packages with their own CMake, once, into
# build/web/deps; a second run reuses them. Usage: bash tools/web/build.sh [--jobs N]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
jobs=6
while [[ $# -gt 0 ]]; do
  case "$1" in
    --jobs) jobs="$2"; shift 2 ;;
    *) echo "build.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
web="${QB_WEB_BUILD:-$root/build/web}"
mkdir -p "$web"

# --- Emscripten: Debian's package freezes its cache; a copy of its config lets it build into ours ---
if ! command -v emcc >/dev/null; then
  echo "build.sh: emcc is missing (run tools/setup-debian.sh)" >&2
  exit 1
fi
em_root="$(dirname "$(readlink -f "$(command -v emcc)")")"
[[ -f "$em_root/.emscripten" ]] || em_root=/usr/share/emscripten
# Emscripten's JavaScript passes need acorn, which Debian ships outside a newer node's search path.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
export EM_CONFIG="$web/emscripten.config"
export EM_CACHE="$web/em-cache"
if [[ ! -f "$EM_CONFIG" ]]; then
  sed -e 's/^FROZEN_CACHE *=.*/FROZEN_CACHE = False/' "$em_root/.emscripten" >"$EM_CONFIG.tmp"
  mv "$EM_CONFIG.tmp" "$EM_CONFIG"
fi
if [[ ! -d "$EM_CACHE/sysroot" ]]; then
  # Seed our cache with the package's prebuilt system libraries.
  rm -rf "$EM_CACHE.tmp"
  cp -r "$em_root/cache" "$EM_CACHE.tmp"
  rm -f "$EM_CACHE.tmp/cache.lock"
  mv "$EM_CACHE.tmp" "$EM_CACHE"
fi

# --- Debian's source packages, fetched with a private source list (the machine's apt is left alone) ---
deps="$web/deps"
prefix="$deps/prefix"
sources="$deps/sources"
apt_dir="$deps/apt"
fetch_sources() {
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$sources"
  local suite
  suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
  echo "deb-src http://deb.debian.org/debian $suite main" >"$apt_dir/sources.list"
  local opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=/nonexistent"
              -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
  # As root, apt's download user cannot read our folder: download as root rather than warn.
  [[ $(id -u) -eq 0 ]] && opts+=(-o "APT::Sandbox::User=root")
  apt-get "${opts[@]}" -qq update
  (cd "$sources" && apt-get "${opts[@]}" -qq source --download-only "$@")
}
# unpack PACKAGE: the orig tarball with Debian's patches applied, into $sources/PACKAGE
unpack() {
  local pkg="$1" dsc
  [[ -d "$sources/$pkg" ]] && return 0
  dsc="$(ls "$sources"/"${pkg}"_*.dsc 2>/dev/null | head -n1 || true)"
  if [[ -z "$dsc" ]]; then
    fetch_sources "$pkg"
    dsc="$(ls "$sources"/"${pkg}"_*.dsc | head -n1)"
  fi
  rm -rf "$sources/$pkg.tmp"
  dpkg-source --no-check -x "$dsc" "$sources/$pkg.tmp" >/dev/null
  mv "$sources/$pkg.tmp" "$sources/$pkg"
}
# cmake_lib PACKAGE [CMAKE OPTIONS…]: build and install one library into $prefix, once
cmake_lib() {
  local pkg="$1"; shift
  [[ -f "$deps/$pkg.done" ]] && return 0
  unpack "$pkg"
  echo "web: building $pkg for wasm" >&2
  rm -rf "$deps/build-$pkg"
  emcmake cmake -S "$sources/$pkg" -B "$deps/build-$pkg" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2" "$@" >"$deps/$pkg.log" 2>&1 \
    || { tail -n 40 "$deps/$pkg.log" >&2; exit 1; }
  cmake --build "$deps/build-$pkg" -j "$jobs" >>"$deps/$pkg.log" 2>&1 \
    && cmake --install "$deps/build-$pkg" >>"$deps/$pkg.log" 2>&1 \
    || { tail -n 40 "$deps/$pkg.log" >&2; exit 1; }
  touch "$deps/$pkg.done"
}

mkdir -p "$deps"
cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_lib freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
  -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
cmake_lib libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON
cmake_lib libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF
# SDL2_image's installed config asks for libpng even when stb_image reads the PNGs.
sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
  "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
# Dear ImGui (the developers' panel) has no build of its own: its sources, with the stb it bundles,
# compiled into one static library, its headers and its SDL_Renderer back end where the desktop finds
# Debian's (an empty libstb stands in for Debian's, which the bundled stb replaces).
if [[ ! -f "$deps/imgui.done" ]]; then
  unpack imgui
  echo "web: building imgui for wasm" >&2
  rm -rf "$deps/build-imgui"
  mkdir -p "$deps/build-imgui" "$prefix/lib" "$prefix/include/imgui/backends" \
    "$prefix/usr/share/doc/libimgui-dev/examples/backends"
  for src in imgui imgui_draw imgui_tables imgui_widgets imgui_demo; do
    em++ -O2 -I"$sources/imgui" -c "$sources/imgui/$src.cpp" -o "$deps/build-imgui/$src.o" \
      >>"$deps/imgui.log" 2>&1 || { tail -n 40 "$deps/imgui.log" >&2; exit 1; }
  done
  # Its SDL2 platform back end is part of Debian's library too.
  em++ -O2 -I"$sources/imgui" -I"$prefix/include/SDL2" -c "$sources/imgui/backends/imgui_impl_sdl.cpp" \
    -o "$deps/build-imgui/imgui_impl_sdl.o" >>"$deps/imgui.log" 2>&1 || { tail -n 40 "$deps/imgui.log" >&2; exit 1; }
  emar rcs "$prefix/lib/libimgui.a" "$deps/build-imgui"/*.o
  echo 'void qb_no_stb(void) {}' >"$deps/build-imgui/stb.c"
  emcc -c "$deps/build-imgui/stb.c" -o "$deps/build-imgui/stb.o" && emar rcs "$prefix/lib/libstb.a" "$deps/build-imgui/stb.o"
  cp "$sources/imgui"/*.h "$prefix/include/imgui/"
  cp "$sources/imgui"/backends/imgui_impl_sdlrenderer.h "$sources/imgui"/backends/imgui_impl_sdl.h "$prefix/include/imgui/backends/"
  cp "$sources/imgui"/backends/imgui_impl_sdlrenderer.cpp "$prefix/usr/share/doc/libimgui-dev/examples/backends/"
  touch "$deps/imgui.done"
fi

# Static builds name their targets NAME-static; the game links NAME, as on the desktop.
for lib in SDL2_ttf SDL2_image SDL2_mixer; do
  config="$prefix/lib/cmake/$lib/${lib}Config.cmake"
  grep -q "qb: the plain name" "$config" || cat >>"$config" <<CONFIG
# qb: the plain name for the static library
if(TARGET $lib::$lib-static AND NOT TARGET $lib::$lib)
  add_library($lib::$lib INTERFACE IMPORTED)
  set_target_properties($lib::$lib PROPERTIES INTERFACE_LINK_LIBRARIES $lib::$lib-static)
endif()
CONFIG
done
echo "web: libraries ready in $prefix" >&2

# --- header-only libraries: Debian's headers, seen through their own folder (never all of /usr/include) ---
headers="$prefix/include"
mkdir -p "$headers" "$prefix/lib/cmake/nlohmann_json" "$prefix/lib/cmake/CLI11"
for lib in nlohmann CLI; do
  [[ -e "$headers/$lib" ]] || ln -s "/usr/include/$lib" "$headers/$lib"
done
json_version="$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")/\1/p' /usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake)"
cat >"$prefix/lib/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" <<CONFIG
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$headers")
endif()
CONFIG
cp /usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake "$prefix/lib/cmake/nlohmann_json/"
cat >"$prefix/lib/cmake/CLI11/CLI11Config.cmake" <<CONFIG
if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$headers")
endif()
CONFIG
cp /usr/share/cmake/CLI11/CLI11ConfigVersion.cmake "$prefix/lib/cmake/CLI11/"
echo "web: nlohmann_json $json_version and CLI11 headers in $headers" >&2

# --- the game, from the same sources as the desktop build ---
game="$web/game"
# The icon set the sprites are extracted from comes from npm (package.json).
[[ -d "$root/node_modules/@iconify-json/game-icons" ]] || (cd "$root" && npm ci --no-audit --no-fund --loglevel=error)
# Warnings stay warnings here: the desktop build holds them as errors, and clang for wasm reports a
# few the desktop compiler does not.
# -Os: smaller downloads, and clang 14 crashes splitting the game's coroutines at -O2 and -O3 for wasm.
# tools/web/compat fills in what libc++ 13 lacks of C++20 (ranges algorithms, <coroutine>, from_chars).
emcmake cmake -S "$root" -B "$game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DQB_BUILD_TESTS=OFF -DQB_BUILD_BENCHMARKS=OFF -DQB_EMSCRIPTEN_ROOT="$em_root" -DQB_WARNINGS_AS_ERRORS=OFF \
  -DCMAKE_CXX_FLAGS="-fexceptions -isystem $root/tools/web/compat -include $root/tools/web/compat/Libcxx13Compat.h" \
  -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-Os -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS="-fexceptions" -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-Os" \
  >"$web/game-configure.log" 2>&1 \
  || { tail -n 40 "$web/game-configure.log" >&2; exit 1; }
cmake --build "$game" -j "$jobs" --target web_site
echo "web: the site is in $game/site (serve it with: node tools/web/serve.mjs)" >&2
