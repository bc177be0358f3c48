#!/usr/bin/env bash
# Makes every sound clip again and measures them into docs/sound.md. With --check it then makes them a
# second time and fails unless both makings give the same bytes.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
py=/usr/bin/python3

make() {
  "$py" "$here/make-effects.py" >/dev/null
  "$py" "$here/make-music.py" >/dev/null
}
sums() { (cd "$root" && md5sum data/sounds/*.wav data/sounds/*.ogg tools/sounds/midi/*.mid); }

make
"$py" "$here/measure.py"
if [[ "${1:-}" == "--check" ]]; then
  first="$(sums)"
  make
  if [[ "$(sums)" != "$first" ]]; then
    echo "make-all: the second making differs from the first" >&2
    diff <(echo "$first") <(sums) >&2 || true
    exit 1
  fi
  echo "make-all: both makings gave the same bytes"
fi
