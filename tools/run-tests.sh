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

# Everything is built once, under AddressSanitizer and UndefinedBehaviorSanitizer (-O1), and the unit
# tests run there too, so they are checked by the sanitizers as well.
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"

# Soak: 2,000 seeded runs over every job, difficulty and maniac level, every save written; sim exits
# non-zero on any broken invariant or sanitizer report.
build/asan/tools/quendrabask-cli --seed 2024 sim --runs 2000 --policy random --job all --difficulty all \
  --maniac-level all --saves --quiet --json build/asan/sim-report.json
# The careful bot reaches deeper: bosses, second forms, full bags and replacements.
build/asan/tools/quendrabask-cli --seed 2025 sim --runs 480 --policy greedy --job all --difficulty all \
  --maniac-level all --saves --quiet --json build/asan/sim-greedy-report.json
echo "sim under asan: 2000 random and 480 greedy runs, no sanitizer report, no broken invariant"

# The unit tests last, so their summary closes the output. The leak checker passes over what the
# system's libraries keep for the life of the process.
LSAN_OPTIONS="suppressions=$root/tools/sanitizers/lsan.supp" ctest --preset asan -j "$jobs"
