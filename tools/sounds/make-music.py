#!/usr/bin/python3
"""Writes the game's five pieces of music into data/sounds/ (OGG Vorbis, 44100 Hz stereo).

Each piece is written below as notes: a melody per section and a chord per bar, from which the
accompaniment (harp or piano figures, string pads, bass, drums) is laid out. This script writes a
MIDI file of it (tools/sounds/midi/NAME.mid, kept beside the clips), renders it with fluidsynth
through Debian's fluid-soundfont-gm (FluidR3_GM.sf2), joins the end to the start so that the piece
loops without a click (the tail of the last bar is laid over the first), sets it to -16 LUFS, and
encodes it with oggenc under a fixed serial number. The same notes give the same bytes:
    /usr/bin/python3 tools/sounds/make-music.py
Needs: python3-numpy, python3-scipy, fluidsynth, fluid-soundfont-gm, vorbis-tools.
"""
import pathlib
import struct
import subprocess
import sys
import tempfile

import numpy as np
import warnings

from scipy.io import wavfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import loudness  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "data" / "sounds"
MIDI_DIR = ROOT / "tools" / "sounds" / "midi"
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
TARGET_LUFS = -16.0
PEAK_CEILING_DB = -1.5
TICKS = 480  # per beat

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """"C#5" -> 73; octave 4 holds middle C (60)."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE_NAMES[letter] + shift


def chord(symbol):
    """"Dm" -> (root pitch class, intervals); qualities m, dim, 7, sus4, and major."""
    root = NOTE_NAMES[symbol[0]]
    rest = symbol[1:]
    if rest[:1] in ("#", "b"):
        root += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    qualities = {"": (0, 4, 7), "m": (0, 3, 7), "dim": (0, 3, 6), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
                 "sus4": (0, 5, 7)}
    return root % 12, qualities[rest]


def melody(text):
    """"A4:1.5 D5:.5 r:1 E5" -> [(pitch or None, beats)]; one beat when no length is given."""
    notes = []
    for word in text.split():
        name, _, length = word.partition(":")
        notes.append((None if name == "r" else pitch(name), float(length) if length else 1.0))
    return notes


class Song:
    def __init__(self, name, bpm, beats_per_bar=4):
        self.name, self.bpm, self.bar = name, bpm, beats_per_bar
        self.tracks = {}  # channel -> (program, volume, pan, [(beat, beats, pitch, velocity)])

    def track(self, channel, program, volume=100, pan=64):
        self.tracks[channel] = (program, volume, pan, [])

    def note(self, channel, beat, beats, note, velocity):
        self.tracks[channel][3].append((beat, beats, note, max(1, min(127, int(velocity)))))

    def line(self, channel, start_bar, text, velocity=96, octave_shift=0):
        beat = start_bar * self.bar
        for note, beats in melody(text):
            if note is not None:
                accent = 8 if abs((beat % self.bar)) < 1e-6 else 0
                self.note(channel, beat, beats * 0.95, note + 12 * octave_shift, velocity + accent)
            beat += beats
        return beat

    def length_beats(self, bars):
        return bars * self.bar

    def seconds(self, beats):
        return beats * 60.0 / self.bpm

    def write_midi(self, path, total_beats, tail_seconds):
        """A format 1 MIDI file; a last, silent controller event keeps the render going through the tail."""
        def vlq(value):
            out = [value & 0x7F]
            value >>= 7
            while value:
                out.append(0x80 | (value & 0x7F))
                value >>= 7
            return bytes(reversed(out))

        def chunk(kind, data):
            return kind + struct.pack(">I", len(data)) + data

        tempo = int(round(60_000_000 / self.bpm))
        end_tick = int(round((total_beats + tail_seconds * self.bpm / 60.0) * TICKS))
        conductor = vlq(0) + b"\xff\x51\x03" + tempo.to_bytes(3, "big")
        conductor += vlq(end_tick) + b"\xff\x2f\x00"
        tracks = [chunk(b"MTrk", conductor)]
        for channel, (program, volume, pan, notes) in sorted(self.tracks.items()):
            events = []
            for beat, beats, note, velocity in notes:
                on = int(round(beat * TICKS))
                off = int(round((beat + beats) * TICKS))
                events.append((on, 1, bytes([0x90 | channel, note, velocity])))
                events.append((off, 0, bytes([0x80 | channel, note, 0])))
            events.sort(key=lambda e: (e[0], e[1], e[2]))
            data = bytearray()
            head = [bytes([0xB0 | channel, 7, volume]), bytes([0xB0 | channel, 10, pan]),
                    bytes([0xB0 | channel, 91, 40]), bytes([0xB0 | channel, 93, 0])]
            if channel != 9:
                head.append(bytes([0xC0 | channel, program]))
            for message in head:
                data += vlq(0) + message
            now = 0
            for tick, _, message in events:
                data += vlq(tick - now) + message
                now = tick
            data += vlq(max(0, end_tick - now)) + bytes([0xB0 | channel, 64, 0])
            data += vlq(0) + b"\xff\x2f\x00"
            tracks.append(chunk(b"MTrk", bytes(data)))
        header = chunk(b"MThd", struct.pack(">HHH", 1, len(tracks), TICKS))
        path.write_bytes(header + b"".join(tracks))


# ------------------------------------------------------------------ accompaniment figures

def harp_arpeggio(song, channel, bar, symbol, octave=3, velocity=62, beats=None):
    root, intervals = chord(symbol)
    base = 12 * (octave + 1) + root
    third, fifth = intervals[1], intervals[2]
    figure = [0, fifth, 12, 12 + third, 12 + fifth, 12 + third, 12, fifth]
    beats = beats or song.bar
    step = beats / len(figure) if beats < song.bar else 0.5
    for i, offset in enumerate(figure[: int(round(beats / step))]):
        song.note(channel, bar * song.bar + i * step, step * 2.5, base + offset, velocity - (i % 2) * 6)


def pad(song, channel, bar, symbol, octave=3, velocity=48, beats=None):
    root, intervals = chord(symbol)
    base = 12 * (octave + 1) + root
    beats = beats or song.bar
    for offset in (0, intervals[1] + 12, intervals[2], intervals[2] + 12)[:4]:
        song.note(channel, bar * song.bar, beats, base + offset, velocity)


def bass(song, channel, bar, symbol, pattern, octave=2, velocity=80):
    root, intervals = chord(symbol)
    base = 12 * (octave + 1) + root
    for beat, beats, degree in pattern:
        offset = {"r": 0, "5": intervals[2] - 12 if intervals[2] > 6 else intervals[2], "8": 12}[degree]
        song.note(channel, bar * song.bar + beat, beats, base + offset, velocity)


def progression(text):
    """"Dm C | Bb" -> [["Dm", "C"], ["Bb"]]: one entry per bar, a bar may hold two chords."""
    return [bar.split() for bar in text.split("|")]


def each_chord(song, bars, start_bar, fn):
    for i, symbols in enumerate(bars):
        beats = song.bar / len(symbols)
        for k, symbol in enumerate(symbols):
            fn(start_bar + i + k * beats / song.bar, symbol, beats)


# ------------------------------------------------------------------ the pieces

def field():
    """Walking the dungeon: D minor, a flute and an oboe over a harp, strings and pizzicato bass."""
    s = Song("field", 88)
    s.track(0, 73, 100, 58)   # flute
    s.track(1, 68, 92, 72)    # oboe
    s.track(2, 46, 88, 40)    # harp
    s.track(3, 48, 70, 80)    # strings
    s.track(4, 45, 90, 64)    # pizzicato
    s.track(5, 71, 80, 50)    # clarinet
    a = progression("Dm | C | Bb | A | Dm | F | Gm | A")
    b = progression("F | C | Dm | Bb | F | C7 | Bb | A")
    bars = a + b + a
    for bar, symbols in enumerate(bars):
        beats = s.bar / len(symbols)
        for k, symbol in enumerate(symbols):
            at = bar + k * beats / s.bar
            harp_arpeggio(s, 2, at, symbol, octave=3, velocity=60)
            pad(s, 3, at, symbol, octave=3, velocity=42, beats=beats)
            bass(s, 4, at, symbol, [(0, 1, "r"), (2, 1, "5")], octave=2, velocity=78)
    s.line(0, 0, "A4:1.5 D5:.5 E5 F5 | E5:1.5 D5:.5 C5 E5 | D5:1.5 C5:.5 Bb4 D5 | C#5:2 A4:2 "
                 "A4 D5 F5 A5 | G5:1.5 F5:.5 A5 C6 | Bb5:1.5 A5:.5 G5 F5:.5 E5:.5 | E5:2 C#5 A4".replace("|", ""), 92)
    s.line(1, 8, "C5 F5 A5:1.5 G5:.5 G5:2 E5 C5 D5 F5 A5:1.5 G5:.5 F5:2 D5:2 "
                 "C5 F5 A5 C6 Bb5:1.5 A5:.5 G5:2 F5 G5 A5 Bb5 A5:3 r:1", 88)
    s.line(0, 16, "A4:1.5 D5:.5 E5 F5 E5:1.5 D5:.5 C5 E5 D5:1.5 C5:.5 Bb4 D5 C#5:2 A4:2 "
                  "D6 C6:.5 A5:.5 F5 A5 C6:1.5 A5:.5 F5 A5 G5 Bb5 A5 G5 E5 F5:.5 E5:.5 C#5 A4", 94)
    s.line(5, 16, "F4:2 E4:2 G4:2 E4:2 F4:2 D4:2 E4:4 F4:2 A4:2 A4:2 C5:2 D5:2 Bb4:2 C#5:2 E4:2", 62)
    return s, len(bars)


def boss():
    """The boss room: C minor at 144, staccato strings, brass, timpani and drums."""
    s = Song("boss", 144)
    s.track(0, 61, 104, 64)   # brass section
    s.track(1, 60, 96, 44)    # horns
    s.track(2, 48, 92, 80)    # strings (ostinato)
    s.track(3, 52, 78, 64)    # choir
    s.track(4, 47, 100, 64)   # timpani
    s.track(5, 56, 96, 56)    # trumpet
    s.track(6, 32, 96, 64)    # acoustic bass
    s.track(9, 0, 96, 64)     # drums
    a = progression("Cm | Cm | Ab | Bb | Cm | Cm | Ab | G")
    b = progression("Fm | Cm | Ab | Eb | Fm | Cm | Ddim | G")
    c = progression("Ab | Bb | Gm | Cm | Ab | Bb | G | G")
    bars = a + a + b + c + a
    for bar, symbols in enumerate(bars):
        root, intervals = chord(symbols[0])
        base = 48 + root if root < 7 else 36 + root
        for i, off in enumerate([0, 0, 12, 0, intervals[2], 0, 12, intervals[2]]):
            s.note(2, bar * 4 + i * 0.5, 0.35, base + off, 84 if i % 4 == 0 else 66)
        s.note(6, bar * 4, 0.9, base - 12, 90)
        s.note(6, bar * 4 + 1.5, 0.4, base - 12, 80)
        s.note(6, bar * 4 + 2, 0.9, base - 12 + intervals[2], 84)
        s.note(4, bar * 4, 1, 36 + root if root < 7 else 24 + root, 92)
        s.note(4, bar * 4 + 2, 1, 36 + root if root < 7 else 24 + root, 72)
        section = bar // 8
        if section in (2, 3):
            pad(s, 3, bar, symbols[0], octave=3, velocity=58)
        # drums: kick, snare on 2 and 4, eighth hats; toms and a crash where a section begins
        for beat in (0, 1.5, 2):
            s.note(9, bar * 4 + beat, 0.25, 36, 100)
        for beat in (1, 3):
            s.note(9, bar * 4 + beat, 0.25, 38, 92 if section != 2 else 70)
        for i in range(8):
            s.note(9, bar * 4 + i * 0.5, 0.2, 42, 60 if i % 2 else 74)
        if bar % 8 == 0:
            s.note(9, bar * 4, 1, 49, 96)
        if bar % 8 == 7:
            for i, tom in enumerate((50, 48, 47, 45)):
                s.note(9, bar * 4 + 2 + i * 0.5, 0.4, tom, 90 + i * 4)
    theme = ("G4:1.5 C5:.5 Eb5 D5 C5 G4 Eb5:1.5 F5:.5 Ab5:1.5 G5:.5 F5 Eb5 D5:1.5 Eb5:.5 F5:2 "
             "G5:1.5 Eb5:.5 C5 G4 Ab4:.5 G4:.5 C5 Eb5 G5 Ab5:1.5 G5:.5 F5 Eb5 D5 B4 G4:2")
    s.line(0, 0, theme, 96)
    s.line(0, 8, theme, 100)
    s.line(1, 8, theme, 80, octave_shift=-1)
    s.line(1, 16, "C5:2 Ab4:2 G4:2 Eb5:2 C5 Eb5 Ab5:2 G5:2 Bb4:2 Ab5:2 F5 C5 Eb5:2 G5:2 F5:2 Ab5 F5 D5:2 B4:2", 96)
    s.line(5, 24, "C6:1.5 Bb5:.5 Ab5 Eb5 D6:1.5 C6:.5 Bb5 F5 D6:1.5 C6:.5 Bb5 G5 C6:2 G5 Eb5 "
                  "Eb6:1.5 D6:.5 C6 Ab5 D6 F5 Bb5 D6 B5:2 D6:2 G5:4", 100)
    s.line(1, 24, "Ab4:4 Bb4:4 G4:4 G4:4 Ab4:4 Bb4:4 B4:4 B4:4", 84)
    s.line(0, 32, theme, 98)
    return s, len(bars)


def title():
    """The title: D minor at 76, a horn and then a flute over harp, strings and choir."""
    s = Song("title", 76)
    s.track(0, 60, 100, 60)   # horn
    s.track(1, 73, 96, 70)    # flute
    s.track(2, 46, 90, 44)    # harp
    s.track(3, 48, 72, 84)    # strings
    s.track(4, 52, 64, 64)    # choir
    s.track(5, 43, 80, 64)    # contrabass
    bars = progression("Dm | Bb | F | C | Dm | Bb | Gm | A | Bb | F | C | Dm | Bb | F | Gm | A")
    for bar, symbols in enumerate(bars):
        harp_arpeggio(s, 2, bar, symbols[0], octave=3, velocity=64)
        pad(s, 3, bar, symbols[0], octave=3, velocity=44)
        if bar >= 8:
            pad(s, 4, bar, symbols[0], octave=4, velocity=46)
        bass(s, 5, bar, symbols[0], [(0, 3.8, "r")], octave=2, velocity=70)
    s.line(0, 0, "D4 A4:2 G4:.5 F4:.5 F4 D4 Bb4:2 A4:1.5 C5:.5 A4 F4 G4:3 E4 "
                 "D4 A4:2 C5:.5 D5:.5 D5:1.5 C5:.5 Bb4 F4 G4 Bb4 D5 C5 A4:2 C#5 E5", 94)
    s.line(1, 8, "F5:1.5 D5:.5 Bb5 A5 A5:1.5 G5:.5 F5 C5 E5 G5 C6 Bb5 A5:3 F5 "
                 "D5 F5 Bb5:1.5 A5:.5 A5:2 C6:2 Bb5:1.5 A5:.5 G5 D5 E5:2 C#5:2", 90)
    return s, len(bars)


def win():
    """A level's boss has fallen: a brass fanfare in F, then a calm theme that loops."""
    s = Song("win", 108)
    s.track(0, 56, 100, 60)   # trumpet
    s.track(1, 61, 88, 70)    # brass section
    s.track(2, 46, 90, 44)    # harp
    s.track(3, 48, 74, 84)    # strings
    s.track(4, 68, 92, 56)    # oboe
    s.track(5, 47, 90, 64)    # timpani
    s.track(6, 45, 84, 64)    # pizzicato
    bars = progression("F | Bb | C | F | Dm | Bb | C | F | Bb | F | Gm | C")
    for bar, symbols in enumerate(bars):
        root, _ = chord(symbols[0])
        if bar < 4:
            pad(s, 1, bar, symbols[0], octave=3, velocity=70)
            s.note(5, bar * 4, 1, 36 + root if root < 7 else 24 + root, 96)
        else:
            harp_arpeggio(s, 2, bar, symbols[0], octave=3, velocity=62)
            bass(s, 6, bar, symbols[0], [(0, 1, "r"), (2, 1, "5")], octave=2, velocity=74)
        pad(s, 3, bar, symbols[0], octave=3, velocity=46)
    s.line(0, 0, "C5:.5 C5:.5 F5 A5 C6 D6:1.5 C6:.5 Bb5 D6 C6 G5 E5 G5 A5:2 F5:2", 100)
    s.line(4, 4, "A5:1.5 G5:.5 F5 D5 F5:1.5 E5:.5 D5 Bb4 C5 E5 G5 Bb5 A5:3 C5 "
                 "D5 F5 Bb5:1.5 A5:.5 A5:1.5 G5:.5 F5 C5 D5 G5 Bb5 A5 G5:2 E5 C5", 88)
    return s, len(bars)


def lose():
    """The adventurer has died: A minor at 60, a cello over soft piano and strings."""
    s = Song("lose", 60)
    s.track(0, 42, 100, 60)   # cello
    s.track(1, 0, 80, 70)     # piano
    s.track(2, 49, 66, 50)    # slow strings
    s.track(3, 71, 70, 76)    # clarinet
    bars = progression("Am | F | C | G | Am | F | Dm | E | F | C | Dm | E")
    for bar, symbols in enumerate(bars):
        root, intervals = chord(symbols[0])
        base = 48 + root if root < 5 else 36 + root
        for i, off in enumerate((0, intervals[2], 12 + intervals[1], intervals[2])):
            s.note(1, bar * 4 + i, 1.8, base + off, 54 - (i % 2) * 6)
        pad(s, 2, bar, symbols[0], octave=3, velocity=40)
    s.line(0, 0, "E4:2 C4 A3 F4:2 E4 C4 E4:2 G4 E4 D4:3 B3 C4 E4 A4:2 A4:1.5 G4:.5 F4 C4 "
                 "D4 F4 A4 G4 G#4:2 E4:2 A4:2 C5 A4 G4:2 E4:2 F4:1.5 E4:.5 D4 F4 E4:3 B3", 90)
    s.line(3, 8, "C5:2 A4:2 E4:2 G4:2 A4:2 F4:2 G#4:4", 58)
    return s, len(bars)


PIECES = [(field, 1), (boss, 2), (title, 3), (lose, 4), (win, 5)]
TAIL_SECONDS = 4.0


def render(song, bars, serial):
    loop_beats = song.length_beats(bars)
    midi = MIDI_DIR / f"{song.name}.mid"
    song.write_midi(midi, loop_beats, TAIL_SECONDS)
    with tempfile.TemporaryDirectory() as tmp:
        raw = pathlib.Path(tmp) / "raw.wav"
        subprocess.run(["fluidsynth", "-n", "-i", "-q", "-r", str(RATE), "-g", "0.5", "-R", "1", "-C", "0",
                        "-o", "synth.cpu-cores=1", "-o", "audio.file.format=float", "-F", str(raw),
                        SOUNDFONT, str(midi)], check=True, stdout=subprocess.DEVNULL)
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", wavfile.WavFileWarning)  # fluidsynth writes a chunk scipy skips
            _, audio = wavfile.read(raw)
        audio = audio.astype(np.float64)
        loop = int(round(song.seconds(loop_beats) * RATE))
        # The sound after the loop's end (the last notes ringing on) is laid over its start, where
        # the loop plays it after the last bar: the join has no click and loses no note's end.
        body = np.zeros((loop, 2))
        n = min(loop, len(audio))
        body[:n] += audio[:n]
        tail = audio[loop:]
        body[: len(tail)] += tail[: loop]
        gain_db = TARGET_LUFS - loudness.integrated(body, RATE)
        body *= 10 ** (gain_db / 20)
        body = loudness.limit(body, 10 ** (PEAK_CEILING_DB / 20))
        pcm = pathlib.Path(tmp) / "pcm.wav"
        wavfile.write(pcm, RATE, np.round(np.clip(body, -1, 1) * 32767).astype("<i2"))
        target = OUT / f"{song.name}.ogg"
        subprocess.run(["oggenc", "-Q", "-q", "5", "--serial", str(serial), "-o", str(target), str(pcm)], check=True)
    print(f"{song.name}.ogg {loop / RATE:.1f} s, gain {gain_db:+.1f} dB")


def main():
    MIDI_DIR.mkdir(parents=True, exist_ok=True)
    only = set(sys.argv[1:])
    for make, serial in PIECES:
        if only and make.__name__ not in only:
            continue
        song, bars = make()
        render(song, bars, 18000 + serial)


if __name__ == "__main__":
    main()
