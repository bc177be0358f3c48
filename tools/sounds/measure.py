#!/usr/bin/python3
"""Measures every clip of data/sounds/ named in AudioClips.json and writes the table into
docs/sound.md (between its two marker lines):
    /usr/bin/python3 tools/sounds/measure.py
Length, sample and true peak, integrated loudness (BS.1770), the loudest 400 ms, the DC offset, the
spectral centroid (how bright it is) and, for music, the jump at the loop's join against the usual
step between two samples. The OGG files are decoded with oggdec, as the game's mixer decodes them.
"""
import json
import pathlib
import subprocess
import sys
import tempfile
import warnings

import numpy as np
from scipy.io import wavfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import loudness  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOUNDS = ROOT / "data" / "sounds"
DOC = ROOT / "docs" / "sound.md"
BEGIN = "<!-- clip table: written by tools/sounds/measure.py -->"
END = "<!-- end of clip table -->"


def read(path):
    with tempfile.TemporaryDirectory() as tmp:
        if path.suffix == ".ogg":
            wav = pathlib.Path(tmp) / "decoded.wav"
            subprocess.run(["oggdec", "-Q", "-o", str(wav), str(path)], check=True)
            path = wav
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", wavfile.WavFileWarning)
            rate, data = wavfile.read(path)
    x = data.astype(np.float64) / 32768.0 if data.dtype == np.int16 else data.astype(np.float64)
    return rate, x


def centroid(x, rate):
    mono = x if x.ndim == 1 else x.mean(axis=1)
    spectrum = np.abs(np.fft.rfft(mono))
    freqs = np.fft.rfftfreq(len(mono), 1 / rate)
    return float(np.sum(freqs * spectrum) / max(np.sum(spectrum), 1e-12))


def join_ratio(x):
    """The step from the last sample to the first, over the 99.9th percentile of the steps inside."""
    x = x if x.ndim == 2 else x[:, None]
    steps = np.abs(np.diff(x, axis=0)).max(axis=1)
    join = np.abs(x[0] - x[-1]).max()
    return float(join / max(np.percentile(steps, 99.9), 1e-12))


def measure(name, kind):
    path = next(p for p in (SOUNDS / f"{name}.wav", SOUNDS / f"{name}.ogg") if p.exists())
    rate, x = read(path)
    row = {
        "clip": name, "kind": kind, "file": path.name, "seconds": len(x) / rate,
        "peak": loudness.sample_peak_db(x), "true_peak": loudness.true_peak_db(x, rate),
        "lufs": loudness.integrated(x, rate), "momentary": loudness.momentary_max(x, rate),
        "dc": float(np.max(np.abs(np.mean(x if x.ndim == 2 else x[:, None], axis=0)))),
        "centroid": centroid(x, rate), "join": join_ratio(x) if kind == "music" else None,
        "kib": path.stat().st_size / 1024,
    }
    return row


def table(rows):
    lines = ["| clip | kind | file | length | sample peak | true peak | loudness | loudest 400 ms | centroid | loop join |",
             "|---|---|---|---|---|---|---|---|---|---|"]
    for r in rows:
        join = f"{r['join']:.2f}" if r["join"] is not None else "—"
        lines.append(f"| `{r['clip']}` | {r['kind']} | {r['file']} ({r['kib']:.0f} KiB) | {r['seconds']:.2f} s | "
                     f"{r['peak']:.1f} dBFS | {r['true_peak']:.1f} dBTP | {r['lufs']:.1f} LUFS | "
                     f"{r['momentary']:.1f} LUFS | {r['centroid']:.0f} Hz | {join} |")
    return "\n".join(lines)


def main():
    clips = json.loads((SOUNDS / "AudioClips.json").read_text())
    rows = [measure(n, "effect") for n in clips["clipsSE"] if n] + [measure(n, "music") for n in clips["clipsBGM"] if n]
    problems = []
    for r in rows:
        if r["peak"] > -1.0:
            problems.append(f"{r['clip']}: peak {r['peak']:.2f} dBFS above -1")
        if r["kind"] == "music" and abs(r["lufs"] + 16.0) > 1.0:
            problems.append(f"{r['clip']}: {r['lufs']:.2f} LUFS, not -16 ± 1")
        if r["dc"] > 0.002:
            problems.append(f"{r['clip']}: DC offset {r['dc']:.4f}")
    text = DOC.read_text()
    head, _, rest = text.partition(BEGIN)
    _, _, tail = rest.partition(END)
    DOC.write_text(head + BEGIN + "\n" + table(rows) + "\n" + END + tail)
    print(table(rows))
    for p in problems:
        print("problem:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
