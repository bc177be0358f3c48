#!/usr/bin/env python3
"""Writes the host sample's sound clips into data/sounds/ (16-bit mono WAV, 22050 Hz).

The clips are synthesized here, so they are our own; run this again only to change them:
    python3 tools/sounds/make-sample-sounds.py
"""
import math
import pathlib
import struct
import wave

RATE = 22050
OUT = pathlib.Path(__file__).resolve().parents[2] / "data" / "sounds"


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))


def click():
    """A short wooden click: a falling sine burst."""
    n = int(RATE * 0.07)
    out = []
    for i in range(n):
        t = i / RATE
        freq = 1400 - 9000 * t
        out.append(0.6 * math.sin(2 * math.pi * freq * t) * math.exp(-t * 60))
    return out


def chime():
    """A soft two-note chime (E6 then B6) with a bell-like decay."""
    n = int(RATE * 0.6)
    out = []
    for i in range(n):
        t = i / RATE
        a = math.sin(2 * math.pi * 1318.5 * t) * math.exp(-t * 7)
        b = math.sin(2 * math.pi * 1975.5 * (t - 0.12)) * math.exp(-(t - 0.12) * 7) if t > 0.12 else 0.0
        out.append(0.35 * (a + b) * min(1.0, t * 400))
    return out


if __name__ == "__main__":
    write("sample_click", click())
    write("sample_chime", chime())
    print(f"wrote {OUT}/sample_click.wav and sample_chime.wav")
