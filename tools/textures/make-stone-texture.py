#!/usr/bin/env python3
"""Makes the corridor's stone texture: data/textures/stone.png.

Rows of hewn blocks with mortar between them, tiling seamlessly in both directions (the corridor
scrolls it towards the viewer). Nearly grey, so the level's light colour tints it. The output is the
same byte for byte on every run: the noise comes from a fixed seed and the PNG is written here.

    python3 tools/textures/make-stone-texture.py [--out data/textures/stone.png] [--size 256]
"""
import argparse
import struct
import zlib

import numpy as np

SEED = 20261225


def tileable_noise(rng, size, cells):
    """Value noise on a periodic lattice, smoothly interpolated, in 0..1."""
    lattice = rng.random((cells, cells))
    coords = np.arange(size) * cells / size
    i0 = np.floor(coords).astype(int) % cells
    i1 = (i0 + 1) % cells
    f = coords - np.floor(coords)
    f = f * f * (3 - 2 * f)
    top = lattice[i0][:, i0] * (1 - f)[None, :] + lattice[i0][:, i1] * f[None, :]
    bottom = lattice[i1][:, i0] * (1 - f)[None, :] + lattice[i1][:, i1] * f[None, :]
    return top * (1 - f)[:, None] + bottom * f[:, None]


def fractal(rng, size, octaves):
    total = np.zeros((size, size))
    weight = 0.0
    for o in range(octaves):
        amplitude = 0.5 ** o
        total += amplitude * tileable_noise(rng, size, 4 * 2 ** o)
        weight += amplitude
    return total / weight


def blocks(rng, size, rows, per_row, mortar):
    """Per-pixel block shade, the distance to the nearest joint, and the block's own tone."""
    y, x = np.mgrid[0:size, 0:size].astype(float)
    row_h = size / rows
    row = np.floor(y / row_h).astype(int)
    block_w = size / per_row
    shift = np.where(row % 2 == 1, block_w / 2, 0.0)
    xs = (x + shift) % size
    col = np.floor(xs / block_w).astype(int)
    dy = np.minimum(y - row * row_h, (row + 1) * row_h - y)
    dx = np.minimum(xs - col * block_w, (col + 1) * block_w - xs)
    edge = np.minimum(dx, dy)
    tones = rng.uniform(0.78, 1.0, size=(rows, per_row))
    tone = tones[row % rows, col % per_row]
    bevel = np.clip((edge - mortar) / 5.0, 0.0, 1.0)
    return edge, tone, bevel


def make(size):
    rng = np.random.default_rng(SEED)
    grain = fractal(rng, size, 5)
    stains = fractal(rng, size, 3)
    rough = fractal(rng, size, 6)
    speckle = rng.random((size, size))
    edge, tone, bevel = blocks(rng, size, rows=4, per_row=2, mortar=2.5)
    # Hewn, not cut: the joints wander and the corners are chipped.
    edge = edge + (rough - 0.5) * 7.0
    bevel = np.clip((edge - 2.5) / 6.0, 0.0, 1.0)
    stone = (0.30 + 0.34 * grain) * tone * (0.80 + 0.20 * stains)
    stone *= 0.45 + 0.55 * bevel  # blocks darken towards their joints
    stone *= 0.93 + 0.07 * speckle
    mortar = 0.10 + 0.05 * grain
    value = np.where(edge < 2.5, mortar, stone)
    # A cool grey: the light of each level gives it its colour.
    rgb = np.stack([value * 0.96, value * 0.98, value * 1.04], axis=-1)
    return (np.clip(rgb, 0, 1) * 255 + 0.5).astype(np.uint8)


def write_png(path, pixels):
    h, w, _ = pixels.shape
    raw = b"".join(b"\x00" + pixels[r].tobytes() for r in range(h))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default="data/textures/stone.png")
    parser.add_argument("--size", type=int, default=256)
    args = parser.parse_args()
    write_png(args.out, make(args.size))


if __name__ == "__main__":
    main()
