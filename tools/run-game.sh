#!/usr/bin/env bash
# Builds the game in release mode and starts it: in a window when there is a display (the privacy
# notice the first time, then the title), otherwise the text-mode game in this terminal.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash tools/setup-debian.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && -x build/release/quendrabask ]]; then
  echo "Starting the game window; options, progress and saves are kept in \${XDG_DATA_HOME:-~/.local/share}/quendrabask." >&2
  exec build/release/quendrabask "$@"
fi
echo "No display: starting the game in text mode." >&2
exec build/release/tools/quendrabask-cli --lang "${QB_LANG:-en}" play --text "$@"
