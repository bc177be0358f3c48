#!/usr/bin/env bash
# Builds the game in release mode and starts it: in a window when there is a display (a new run at
# once, `--new warrior normal` unless other options are given), otherwise the text-mode game in this
# terminal.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash tools/setup-debian.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && -x build/release/quendrabask ]]; then
  if (($# == 0)); then set -- --new warrior normal; fi
  exec build/release/quendrabask "$@"
fi
echo "No display: starting the game in text mode." >&2
exec build/release/tools/quendrabask-cli --lang "${QB_LANG:-en}" play --text "$@"
