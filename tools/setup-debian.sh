#!/usr/bin/env bash
# Installs what building, testing and running the game need on Debian 12, only where it is missing;
# with --sound-tools also what tools/sounds needs to make the sound clips again.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config git ccache lld
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcli11-dev libmimalloc-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libimgui-dev
  libfontconfig-dev fonts-noto-cjk fonttools
  clang libclang-rt-14-dev
  # the browser build (tools/web): the compiler, Debian's source packages it builds SDL2 from, the
  # browser its test runs in
  emscripten node-acorn dpkg-dev chromium vorbis-tools
)
# Only to make the sound clips again (tools/sounds; the clips are committed and the build needs none).
if [[ "${1:-}" == "--sound-tools" ]]; then
  packages+=(python3-numpy python3-scipy fluidsynth fluid-soundfont-gm vorbis-tools)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js may come from another Debian source that bundles npm; only the commands matter.
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The icon set, the Latin font and the list of common kanji come from the npm registry; the lock
# file pins them.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# npm ls fails when a package of the lock file is missing (a machine set up before it was added).
if [[ -f "$root/package.json" ]] && ! (cd "$root" && [[ -d node_modules ]] && npm ls --all >/dev/null 2>&1); then
  (cd "$root" && npm ci --no-audit --no-fund --loglevel=error)
fi
