#!/usr/bin/env bash
# Builds the game in release mode and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash tools/setup-debian.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [[ -x build/release/quendrabask ]]; then
  exec build/release/quendrabask "$@"
fi
echo "The screens are not built yet: starting the command-line entry point of the game instead." >&2
exec build/release/quendrabask-cli "${@:---help}"
