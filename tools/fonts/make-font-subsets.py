#!/usr/bin/python3
"""Makes the game's shipped fonts: subsets of Debian's Noto CJK fonts (fonts-noto-cjk) that hold every
character of the game's texts, ASCII and Latin-1, the kana, the CJK punctuation and full-width forms,
the common symbols and the jōyō kanji (from the npm package joyo-kanji), so that the game opens a small
file directly instead of asking fontconfig for a 20 MB collection.

    /usr/bin/python3 tools/fonts/make-font-subsets.py [--data data] [--out data/fonts]

Run it again whenever the texts in data/ gain characters; the glyph-coverage test of the host says when.
The same inputs give the same files byte for byte. Hinting is kept: the shipped faces rasterize exactly
as the installed collection does, so the host's golden pictures hold.
Needs fonttools (pyftsubset) and node_modules (npm ci).
"""
import argparse
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NOTO = "/usr/share/fonts/opentype/noto"

# Shipped file name, Debian's collection, the face of Japanese in it.
FONTS = [
    ("NotoSansCJKjp-Regular.otf", "NotoSansCJK-Regular.ttc", 0),
    ("NotoSerifCJKjp-Bold.otf", "NotoSerifCJK-Bold.ttc", 0),
]

RANGES = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x00FF),  # Latin-1
    (0x2000, 0x206F),  # general punctuation (dashes, quotes, …)
    (0x2100, 0x214F),  # letter-like symbols (№, ™)
    (0x2160, 0x217F),  # Roman numerals
    (0x2190, 0x21FF),  # arrows
    (0x2200, 0x22FF),  # mathematical operators (−, ×, ÷, ≤)
    (0x2460, 0x24FF),  # circled numbers
    (0x2500, 0x257F),  # box drawing
    (0x25A0, 0x25FF),  # geometric shapes (○ ◎ △ □ ■ ▲ ▼)
    (0x2600, 0x266F),  # symbols (☆ ★ ♪)
    (0x3000, 0x303F),  # CJK punctuation
    (0x3040, 0x309F),  # hiragana
    (0x30A0, 0x30FF),  # katakana
    (0x31F0, 0x31FF),  # small katakana
    (0xFF00, 0xFFEF),  # full-width and half-width forms
]

TAG = re.compile(r"</?(color|size|sprite)[^>]*>")


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings(v)


def game_characters(data_dir):
    """Every character of data/text/*.json and data/*.json (texts and catalogue names)."""
    chars = set()
    for folder in (os.path.join(data_dir, "text"), data_dir):
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".json"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                for s in strings(json.load(f)):
                    chars.update(TAG.sub("", s))
    return {ord(c) for c in chars if c not in "\n\r\t"}


def joyo_kanji():
    path = os.path.join(ROOT, "node_modules", "joyo-kanji", "index.js")
    if not os.path.exists(path):
        sys.exit(f"{path} is missing: run npm ci first")
    out = subprocess.run(["node", "-e", f"process.stdout.write(JSON.stringify(require({json.dumps(path)}).kanji))"],
                         check=True, capture_output=True, text=True).stdout
    return {ord(c) for c in json.loads(out)}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--data", default=os.path.join(ROOT, "data"))
    ap.add_argument("--out", default=os.path.join(ROOT, "data", "fonts"))
    args = ap.parse_args()

    codes = game_characters(args.data) | joyo_kanji()
    for lo, hi in RANGES:
        codes.update(range(lo, hi + 1))
    os.makedirs(args.out, exist_ok=True)
    unicodes = ",".join(f"U+{c:04X}" for c in sorted(codes))
    for shipped, collection, index in FONTS:
        out = os.path.join(args.out, shipped)
        subprocess.run(["pyftsubset", os.path.join(NOTO, collection), f"--font-number={index}",
                        f"--unicodes={unicodes}", "--layout-features=*",
                        "--name-IDs=*", "--name-languages=*", f"--output-file={out}"], check=True)
        print(f"{out}: {os.path.getsize(out) / 1024:.0f} KiB, {len(codes)} code points asked for")


if __name__ == "__main__":
    main()
