#!/usr/bin/env bash
# Builds everything and runs every test, headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash tools/setup-debian.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs="$(nproc)"
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

# A short fuzz run of the run-file and history readers (clang, libFuzzer); a longer one is in docs/save-format.md.
bash tools/run-fuzz.sh 30
