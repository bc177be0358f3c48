#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz: clang with AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for N seconds, default 30:  bash tools/run-fuzz.sh [SECONDS]
# Seeds come from tools/fuzz/corpus/<target>/ and the golden files in tests/data/persistence/; what the
# fuzzer finds on the way is kept in build/fuzz/corpus/<target>/, and a crashing input in
# build/fuzz/artifacts/. The script fails when a target finds a crash.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${1:-30}"
bash tools/setup-debian.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzz_run_file fuzz_history_file fuzz_play_request

mkdir -p build/fuzz/artifacts
for target in fuzz_run_file fuzz_history_file fuzz_play_request; do
  work="build/fuzz/corpus/$target"
  mkdir -p "$work"
  echo "run-fuzz: $target for ${seconds}s"
  "build/fuzz/tools/fuzz/$target" "$work" "tools/fuzz/corpus/$target" tests/data/persistence \
    -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/artifacts/$target-"
done
