#!/usr/bin/env bash
# Builds everything and runs every test, headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash tools/setup-debian.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs="$(nproc)"
# A short fuzz run of the run-file and history readers (clang, libFuzzer); a longer one is in docs/save-format.md.
bash tools/run-fuzz.sh 30

# Soak: 2,000 seeded runs over every job, difficulty and maniac level under AddressSanitizer and
# UndefinedBehaviorSanitizer, every save written; sim exits non-zero on any broken invariant.
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs" --target quendrabask-cli
build/asan/tools/quendrabask-cli --seed 2024 sim --runs 2000 --policy random --job all --difficulty all \
  --maniac-level all --saves --quiet --json build/asan/sim-report.json
# The careful bot reaches deeper: bosses, second forms, full bags and replacements.
build/asan/tools/quendrabask-cli --seed 2025 sim --runs 480 --policy greedy --job all --difficulty all \
  --maniac-level all --saves --quiet --json build/asan/sim-greedy-report.json
echo "sim under asan: 2000 random and 480 greedy runs, no sanitizer report, no broken invariant"

# The unit tests last, so their summary closes the output.
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"
