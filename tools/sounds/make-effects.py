#!/usr/bin/python3
"""Synthesizes the game's sound effects into data/sounds/ (16-bit mono WAV, 44100 Hz).

Every effect is made here from sines, FM, noise, envelopes and filters, with a fixed seed per effect,
so running this again writes the same bytes:
    /usr/bin/python3 tools/sounds/make-effects.py
Each clip is cleaned the same way at the end: no DC, a short fade at both ends, and its level set to
its loudness in LOUDNESS, its peak never above -1.5 dBFS.
"""
import pathlib
import wave

import sys

import numpy as np
from scipy import signal

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import loudness  # noqa: E402

RATE = 44100
OUT = pathlib.Path(__file__).resolve().parents[2] / "data" / "sounds"

# How loud each clip is at its loudest 400 ms, in LUFS (the music plays at -16 LUFS integrated): the
# battle's sounds about as loud as the music's loud moments, the walk and the interface below them.
# A clip whose peak would pass PEAK_CEILING_DB at that loudness has its first strike eased by a smooth
# limiter, by at most LIMIT_DB, and stays quieter beyond that.
LOUDNESS = {
    "attack_sword": -14.0, "select": -20.0, "long_push": -20.0, "purchase": -16.0, "heal": -15.0,
    "buff": -16.0, "debuff": -16.0, "fire": -14.0, "ice": -15.0, "thunder": -13.0, "stage_change": -15.0,
    "footsteps": -21.0, "blow": -14.0, "dodge": -17.0, "poison": -17.0, "defeat": -15.0, "fanfare": -14.0,
}
PEAK_CEILING_DB = -1.5
LIMIT_DB = 4.0


def t_of(seconds):
    return np.arange(int(RATE * seconds)) / RATE


def env(t, attack, decay):
    """A quick rise and an exponential fall (decay: seconds to fall by 60 dB)."""
    rise = np.clip(t / max(attack, 1e-4), 0.0, 1.0)
    return rise * np.exp(-6.9 * np.maximum(t - attack, 0.0) / decay)


def lowpass(x, hz, order=2):
    b, a = signal.butter(order, hz / (RATE / 2), "low")
    return signal.lfilter(b, a, x)


def highpass(x, hz, order=2):
    b, a = signal.butter(order, hz / (RATE / 2), "high")
    return signal.lfilter(b, a, x)


def bandpass(x, lo, hi, order=2):
    b, a = signal.butter(order, [lo / (RATE / 2), hi / (RATE / 2)], "band")
    return signal.lfilter(b, a, x)


def swept_bandpass(x, f0, f1, q=2.0):
    """A band-pass whose centre glides from f0 to f1 (a state-variable filter, sample by sample)."""
    out = np.zeros_like(x)
    low = band = 0.0
    n = len(x)
    for i in range(n):
        f = f0 * (f1 / f0) ** (i / max(n - 1, 1))
        g = 2.0 * np.sin(np.pi * f / RATE)
        high = x[i] - low - band / q
        band += g * high
        low += g * band
        out[i] = band
    return out


def sine(t, hz, phase=0.0):
    return np.sin(2 * np.pi * hz * t + phase)


def glide(t, f0, f1):
    """A sine whose pitch slides exponentially from f0 to f1 over the length of t."""
    length = t[-1] if len(t) > 1 else 1.0
    freq = f0 * (f1 / f0) ** (t / length)
    return np.sin(2 * np.pi * np.cumsum(freq) / RATE)


def fm_bell(t, hz, ratio=3.5, index=2.0, decay=0.8):
    mod = index * np.exp(-t * 4.0) * sine(t, hz * ratio)
    return np.sin(2 * np.pi * hz * t + mod) * env(t, 0.002, decay)


def at(total, start, part):
    """`part` placed `start` seconds into a clip of `total` seconds."""
    out = np.zeros(int(RATE * total))
    i = int(RATE * start)
    n = min(len(part), len(out) - i)
    out[i:i + n] += part[:n]
    return out


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


# ------------------------------------------------------------------ the effects

def attack_sword(rng):
    t = t_of(0.38)
    whoosh = swept_bandpass(rng.standard_normal(len(t)), 700, 4200, q=1.6) * env(t, 0.06, 0.18)
    ring_t = t_of(0.3)
    ring = sum(a * sine(ring_t, f) * env(ring_t, 0.001, d)
               for f, a, d in ((2340, 0.5, 0.28), (3710, 0.35, 0.2), (5230, 0.2, 0.12), (1210, 0.25, 0.22)))
    hit = highpass(rng.standard_normal(len(ring_t)), 2500) * env(ring_t, 0.0005, 0.03)
    return at(0.38, 0.0, whoosh * 0.9) + at(0.38, 0.07, ring * 0.35 + hit * 0.3)


def select(rng):
    t = t_of(0.12)
    tone = sine(t, 1318.5) * env(t, 0.001, 0.09) + 0.3 * sine(t, 2637) * env(t, 0.001, 0.05)
    tick = lowpass(rng.standard_normal(len(t)), 3000) * env(t, 0.0005, 0.008)
    return tone + 0.3 * tick


def long_push(rng):
    t = t_of(0.32)
    rise = glide(t, 520, 880) * env(t, 0.03, 0.5) * np.clip((0.32 - t) / 0.08, 0, 1)
    shimmer = 0.25 * glide(t, 1040, 1760) * env(t, 0.05, 0.3)
    return lowpass(rise + shimmer, 4000)


def purchase(rng):
    total = 0.55
    out = np.zeros(int(RATE * total))
    for start, note in ((0.0, 88), (0.07, 95), (0.14, 100)):
        bt = t_of(total - start)
        out += at(total, start, fm_bell(bt, midi_hz(note), ratio=2.76, index=1.4, decay=0.35) * 0.5)
    jingle_t = t_of(0.25)
    jingle = highpass(rng.standard_normal(len(jingle_t)), 6000) * env(jingle_t, 0.002, 0.2)
    jingle *= 0.5 + 0.5 * np.sign(sine(jingle_t, 38))  # the rattle of coins
    return out + at(total, 0.0, jingle * 0.12)


def heal(rng):
    total = 0.75
    out = np.zeros(int(RATE * total))
    for k, note in enumerate((72, 76, 79, 84, 88)):
        bt = t_of(total - k * 0.06)
        out += at(total, k * 0.06, fm_bell(bt, midi_hz(note), ratio=2.0, index=0.8, decay=0.55) * 0.3)
    t = t_of(total)
    sparkle = bandpass(rng.standard_normal(len(t)), 5000, 9000) * env(t, 0.15, 0.6) * 0.08
    sparkle *= 0.6 + 0.4 * sine(t, 13)
    return out + sparkle


def buff(rng):
    t = t_of(0.55)
    chord = sum(glide(t, midi_hz(n - 12), midi_hz(n)) for n in (67, 71, 74)) / 3
    tone = lowpass(chord, 2500) * env(t, 0.2, 0.55) * np.clip((0.55 - t) / 0.12, 0, 1)
    whoosh = swept_bandpass(rng.standard_normal(len(t)), 400, 3000, q=2.5) * env(t, 0.25, 0.4) * 0.25
    return tone + whoosh


def debuff(rng):
    t = t_of(0.55)
    voices = [glide(t, midi_hz(n), midi_hz(n - 7)) for n in (70, 73, 76)]
    detune = glide(t, midi_hz(70) * 1.012, midi_hz(63) * 1.012)
    tone = lowpass((sum(voices) + detune) / 4, 1800) * env(t, 0.04, 0.6) * np.clip((0.55 - t) / 0.12, 0, 1)
    growl = lowpass(rng.standard_normal(len(t)), 400) * env(t, 0.05, 0.4) * 0.4
    return tone + growl


def fire(rng):
    t = t_of(0.6)
    roar = swept_bandpass(rng.standard_normal(len(t)), 300, 1400, q=1.2) * env(t, 0.05, 0.55)
    crackle = np.zeros(len(t))
    for _ in range(45):
        i = rng.integers(0, len(t) - 400)
        crackle[i:i + 400] += highpass(rng.standard_normal(400), 1800) * np.exp(-np.arange(400) / 40.0) * rng.uniform(0.3, 1.0)
    crackle *= env(t, 0.02, 0.7)
    body = glide(t, 180, 90) * env(t, 0.01, 0.3) * 0.3
    return roar * 0.9 + crackle * 0.35 + body


def ice(rng):
    total = 0.55
    out = np.zeros(int(RATE * total))
    notes = (96, 101, 98, 103, 100)
    for k, note in enumerate(notes):
        start = k * 0.045
        bt = t_of(total - start)
        out += at(total, start, fm_bell(bt, midi_hz(note), ratio=3.01, index=1.2, decay=0.3) * 0.25)
    t = t_of(total)
    frost = bandpass(rng.standard_normal(len(t)), 3500, 8000) * env(t, 0.01, 0.35) * 0.25
    crack = highpass(rng.standard_normal(len(t)), 1500) * env(t, 0.0005, 0.04) * 0.4
    return out + frost + crack


def thunder(rng):
    t = t_of(0.8)
    crack = bandpass(rng.standard_normal(len(t)), 700, 5000) * env(t, 0.0005, 0.08)
    crack2 = at(0.8, 0.05, bandpass(rng.standard_normal(len(t)), 1000, 6000) * env(t, 0.0005, 0.05) * 0.6)
    rumble = lowpass(rng.standard_normal(len(t)), 180, order=4) * env(t, 0.03, 0.75) * 14.0
    zap = glide(t, 2400, 300) * env(t, 0.001, 0.12) * 0.3
    return crack * 0.8 + crack2 + rumble + zap


def stage_change(rng):
    t = t_of(1.3)
    gong = sum(a * sine(t, f) * env(t, 0.004, d)
               for f, a, d in ((98, 0.6, 1.3), (196.8, 0.35, 1.1), (294, 0.2, 0.9), (466, 0.15, 0.7), (587, 0.1, 0.6)))
    shimmer = sum(0.08 * sine(t, midi_hz(n)) * env(t, 0.25, 1.0) for n in (74, 81, 86))
    breath = lowpass(rng.standard_normal(len(t)), 900) * env(t, 0.3, 0.9) * 0.15
    return gong + shimmer + breath


def footsteps(rng):
    total = 0.48
    out = np.zeros(int(RATE * total))
    for start, gain in ((0.0, 1.0), (0.24, 0.8)):
        st = t_of(0.16)
        thud = lowpass(rng.standard_normal(len(st)), 500) * env(st, 0.003, 0.07) * 2.0
        scuff = bandpass(rng.standard_normal(len(st)), 1500, 4000) * env(st, 0.01, 0.12) * 0.15
        knock = sine(st, 110) * env(st, 0.002, 0.06) * 0.5
        out += at(total, start, (thud + scuff + knock) * gain)
    return out


def blow(rng):
    t = t_of(0.32)
    thump = glide(t, 160, 45) * env(t, 0.002, 0.25)
    smack = lowpass(rng.standard_normal(len(t)), 2500) * env(t, 0.0008, 0.05) * 0.8
    return thump + smack


def dodge(rng):
    t = t_of(0.26)
    return swept_bandpass(rng.standard_normal(len(t)), 2600, 600, q=3.0) * np.sin(np.pi * t / 0.26) ** 2


def poison(rng):
    total = 0.55
    out = np.zeros(int(RATE * total))
    for _ in range(9):
        start = rng.uniform(0.0, 0.4)
        bt = t_of(0.09)
        f0 = rng.uniform(300, 650)
        out += at(total, start, glide(bt, f0, f0 * 1.9) * np.sin(np.pi * bt / 0.09) * rng.uniform(0.4, 0.8))
    t = t_of(total)
    hiss = bandpass(rng.standard_normal(len(t)), 800, 2500) * env(t, 0.05, 0.45) * 0.12
    return lowpass(out, 2500) + hiss


def defeat(rng):
    t = t_of(0.65)
    fall = glide(t, 520, 70) * env(t, 0.005, 0.6)
    fall2 = glide(t, 780, 105) * env(t, 0.005, 0.45) * 0.4
    puff = swept_bandpass(rng.standard_normal(len(t)), 2000, 200, q=1.0) * env(t, 0.02, 0.55) * 0.8
    return lowpass(fall + fall2, 2000) + puff


def fanfare(rng):
    total = 1.1
    out = np.zeros(int(RATE * total))

    def brass(seconds, note):
        bt = t_of(seconds)
        hz = midi_hz(note) * (1 + 0.003 * sine(bt, 5.5))
        phase = 2 * np.pi * np.cumsum(hz) / RATE
        saw = sum(np.sin(k * phase) / k for k in range(1, 14))
        bright = np.clip(bt / 0.05, 0, 1)
        cut = 600 + 2400 * bright
        tone = lowpass(saw, float(cut[-1]))
        shape = np.clip(bt / 0.02, 0, 1) * np.clip((seconds - bt) / 0.12, 0, 1)
        return tone * shape

    for start, seconds, notes in ((0.0, 0.13, (67,)), (0.14, 0.13, (72,)), (0.28, 0.13, (76,)),
                                  (0.42, 0.65, (72, 76, 79, 84))):
        for note in notes:
            out += at(total, start, brass(seconds, note) * 0.3)
    out += at(total, 0.42, fm_bell(t_of(0.65), midi_hz(96), ratio=2.0, index=1.0, decay=0.6) * 0.15)
    return out


EFFECTS = [attack_sword, select, long_push, purchase, heal, buff, debuff, fire, ice, thunder, stage_change,
           footsteps, blow, dodge, poison, defeat, fanfare]


def finish(name, x):
    """No DC, 3 ms in and 20 ms out, the clip's loudness, the peak under the ceiling."""
    x = highpass(x - np.mean(x), 25)
    n_in, n_out = int(RATE * 0.003), int(RATE * 0.02)
    x[:n_in] *= np.linspace(0.0, 1.0, n_in)
    x[-n_out:] *= np.linspace(1.0, 0.0, n_out) ** 2
    x -= np.mean(x)
    gain_db = LOUDNESS[name] - loudness.momentary_max(x, RATE)
    gain_db = min(gain_db, PEAK_CEILING_DB + LIMIT_DB - loudness.true_peak_db(x, RATE))
    ceiling = 10 ** ((PEAK_CEILING_DB - 0.3) / 20)
    x = loudness.limit(x * 10 ** (gain_db / 20), ceiling, release_seconds=0.04, rate=RATE)[:, 0]
    over = loudness.true_peak_db(x, RATE) - PEAK_CEILING_DB
    return x * 10 ** (-max(over, 0.0) / 20)


def write_wav(path, x):
    data = np.round(np.clip(x, -1.0, 1.0) * 32767).astype("<i2")
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for seed, make in enumerate(EFFECTS, start=1801):
        rng = np.random.default_rng(seed)
        clip = finish(make.__name__, np.asarray(make(rng), dtype=np.float64))
        write_wav(OUT / f"{make.__name__}.wav", clip)
        print(f"{make.__name__}.wav {len(clip) / RATE:.2f} s")


if __name__ == "__main__":
    main()
