#!/usr/bin/env bash
# Builds the browser game and tests it in headless Chromium at a phone's size with touch
# (tools/web/test.mjs), with the desktop quendrabask-cli built beside it to replay the autoplayed run.
# Writes the figures to build/web/test-report.json. Usage: bash tools/web/test.sh [--strict]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
bash tools/setup-debian.sh
bash tools/web/build.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j 6 --target quendrabask-cli
node tools/web/test.mjs --cli build/debug/tools/quendrabask-cli --json build/web/test-report.json "$@"
