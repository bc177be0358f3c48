#!/usr/bin/env bash
# The data folder as the browser build ships it: a copy of data/ with the music (Ogg Vorbis at
# 160 kb/s) encoded again at Vorbis quality 0 (about 64 kb/s), which halves the download; every other
# file is copied as it is. Usage: make-web-data.sh SOURCE_DATA_DIR OUT_DIR
set -euo pipefail
src="$1"
out="$2"
rm -rf "$out.tmp"
mkdir -p "$out.tmp"
cp -a "$src/." "$out.tmp/"
find "$out.tmp" -name '*.md' -delete
while IFS= read -r -d '' music; do
  oggdec --quiet -o - "$music" | oggenc --quiet --serial 1 -q 0 -o "$music.web" -
  mv "$music.web" "$music"
done < <(find "$out.tmp" -name '*.ogg' -print0)
rm -rf "$out"
mv "$out.tmp" "$out"
