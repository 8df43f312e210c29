#!/usr/bin/env python3
"""Makes every sound of the game: the music tracks and the effects.

Each sound is synthesised with sox, one process per voice (notes are chained
segments of one sox command, placed to the sample), mixed and mastered with
sox, and encoded with lame, whose info tag lets the decoder drop the encoder's
delay and padding, so looped sounds loop without a gap.

    tools/sounds/make_sounds.py [--out DIR] [--only ID ...]

Needs sox and lame (Debian: sox libsox-fmt-all lame); the game does not.
Everything is deterministic: the same script makes the same sounds.
"""

import argparse
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile

SR = 44100
MUSIC_KBPS = 64
EFFECT_KBPS = 64
HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sounds"))

WORK = None  # temporary folder, set in main()
_counter = [0]


def tmp(name):
    _counter[0] += 1
    return os.path.join(WORK, "%05d-%s.wav" % (_counter[0], name))


def sox(*args):
    # -R: the same noise on every run, so the files come out the same.
    cmd = ["sox", "-V1", "-D", "-R"] + [str(a) for a in args]
    subprocess.run(cmd, check=True)


def synth_chain(path, segments):
    """Renders effect chains one after the other into one mono float file."""
    args = ["-r", SR, "-n", "-c", 1, "-e", "floating-point", "-b", 32, path]
    for i, seg in enumerate(segments):
        if i:
            args.append(":")
        args.extend(seg)
    sox(*args)
    return path


def mix(paths, out):
    if len(paths) == 1:
        shutil.copyfile(paths[0], out)
        return out
    # sox mixes at 1/n per input, so the sum never clips; mastering
    # brings the level back up.
    sox(*(["-m"] + paths + ["-e", "floating-point", "-b", 32, out]))
    return out


def samples(seconds):
    return int(round(seconds * SR))


def s(n):
    return "%ds" % max(int(n), 1)


def silence(n):
    return ["synth", s(n), "sine", 0, "gain", -120]


def finish(src, dst_mp3, peak_db, length=None, effects=(), kbps=EFFECT_KBPS, skip=0):
    """Masters to a peak level, cuts to an exact length, encodes."""
    wav = tmp("master")
    args = [src, "-e", "signed-integer", "-b", 16, wav, "highpass", 25] + list(effects)
    if length is not None:
        args += ["trim", s(skip) if skip else 0, s(length)]
    args += ["gain", "-n", peak_db]
    sox(*args)
    subprocess.run(["lame", "--silent", "-m", "m", "-b", str(kbps), "-q", "2", "--noreplaygain",
                    wav, dst_mp3], check=True)


# ---------------------------------------------------------------------------
# Music

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]


def midi(name):
    """'C4' is 60; '#' and 'b' raise and lower."""
    n = NOTE[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + n


def freq(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


class Key:
    def __init__(self, root, scale):
        self.root = midi(root)
        self.scale = scale

    def note(self, degree, octave=0):
        """The scale degree (0 the tonic, may be negative or above 6) as a MIDI note."""
        o, d = divmod(degree, 7)
        return self.root + 12 * (o + octave) + self.scale[d]

    def chord(self, degree, octave=0):
        return [self.note(degree + i, octave) for i in (0, 2, 4)]


# Instruments: (sound length in samples, frequency, loudness in dB) -> sox chain.
def lead(n, f, db):
    rel = min(n, samples(0.09))
    return ["synth", s(n), "square", "%.3f" % f, "lowpass", 2600, "gain", db - 17,
            "fade", "q", s(min(220, n)), s(n), s(rel)]


def flute(n, f, db):
    rel = min(n, samples(0.12))
    return ["synth", s(n), "triangle", "%.3f" % f, "sine", "mix", "%.3f" % (2 * f), "gain", db - 9,
            "tremolo", 5.5, 12, "fade", "q", s(min(900, n)), s(n), s(rel)]


def pluck(n, f, db):
    return ["synth", s(n), "pluck", "%.3f" % f, "gain", db - 9, "fade", "q", 0, s(n), s(min(n, samples(0.05)))]


def bell(n, f, db):
    return ["synth", s(n), "sine", "%.3f" % f, "sine", "mix", "%.3f" % (3.01 * f), "gain", db - 8,
            "fade", "l", 0, s(n), s(n)]


def bass(n, f, db):
    rel = min(n, samples(0.06))
    return ["synth", s(n), "square", "%.3f" % f, "lowpass", 700, "gain", db - 12,
            "fade", "q", s(min(150, n)), s(n), s(rel)]


def pad(n, f, db):
    att = min(n // 3, samples(0.25))
    return ["synth", s(n), "sawtooth", "%.3f" % f, "lowpass", 1300, "gain", db - 24,
            "fade", "t", s(att), s(n), s(min(n - att, samples(0.3)))]


def kick(n, f, db):
    k = min(n, samples(0.22))
    return ["synth", s(k), "sine", "140:42", "gain", db - 2, "fade", "l", 0, s(k), s(k)]


def snare(n, f, db):
    k = min(n, samples(0.16))
    return ["synth", s(k), "whitenoise", "sine", "mix", 190, "band", 1800, 1400, "gain", db - 4,
            "fade", "l", 0, s(k), s(k)]


def hat(n, f, db):
    k = min(n, samples(0.045))
    return ["synth", s(k), "whitenoise", "highpass", 7000, "gain", db - 12, "fade", "l", 0, s(k), s(k)]


PERCUSSIVE = {kick, snare, hat, pluck, bell}


def render_voice(name, events, beat, total, instrument):
    """events: (start beat, length in beats, MIDI note, loudness dB), not overlapping."""
    events = sorted(events)
    segments = []
    cursor = 0
    for i, (start, length, note, db) in enumerate(events):
        a = samples(start * beat)
        end = samples(events[i + 1][0] * beat) if i + 1 < len(events) else total
        if a > cursor:
            segments.append(silence(a - cursor))
        elif a < cursor:
            raise ValueError("%s: overlapping notes at beat %s" % (name, start))
        span = end - a
        if instrument in PERCUSSIVE:
            n = min(span, samples(length * beat))
        else:
            n = min(span, max(samples(length * beat * 0.92), 200))
        seg = instrument(n, freq(note) if note else 0, db)
        natural = int(seg[1][:-1])  # what the instrument actually sounds
        if span > natural:
            seg = seg + ["pad", 0, s(span - natural)]
        segments.append(seg)
        cursor = end
    if cursor < total:
        segments.append(silence(total - cursor))
    return synth_chain(tmp(name), segments)


RHYTHMS = [
    [1, 1, 1, 1],
    [0.5, 0.5, 1, 1, 1],
    [1.5, 0.5, 1, 1],
    [1, 0.5, 0.5, 2],
    [0.5, 0.5, 0.5, 0.5, 1, 1],
    [2, 1, 1],
    [0.75, 0.75, 0.5, 1, 1],
    [1, 1, 0.5, 0.5, 1],
]
CADENCE = [[2, 2], [1, 1, 2], [3, 1]]


def nearest_chord_tone(key, chord_degree, previous, low, high):
    best = None
    for octave in range(-1, 3):
        for i in (0, 2, 4):
            deg = chord_degree + i + 7 * octave
            if low <= deg <= high and (best is None or abs(deg - previous) < abs(best - previous)):
                best = deg
    return best


def melody_phrase(rng, key, chords, start_degree, low=5, high=15, cadence=False):
    """One phrase over a bar per chord: chord tones on the beats, steps between.
    Answers (events in beats from 0, last degree)."""
    events = []
    degree = start_degree
    for bar, chord in enumerate(chords):
        last = bar == len(chords) - 1
        rhythm = rng.choice(CADENCE if (last and cadence) else RHYTHMS)
        t = 0.0
        for j, length in enumerate(rhythm):
            on_beat = abs(t - round(t)) < 1e-9
            if last and cadence and j == len(rhythm) - 1:
                degree = nearest_chord_tone(key, 0, degree, low, high)  # home
            elif on_beat:
                degree = nearest_chord_tone(key, chord, degree + rng.choice([-2, -1, 0, 1, 2]), low, high)
            else:
                degree = max(low, min(high, degree + rng.choice([-1, 1, 1, -2, 2])))
            if rng.random() < 0.08 and not (last and j == len(rhythm) - 1) and j > 0:
                t += length  # a breath
                continue
            events.append((bar * 4 + t, length, degree))
            t += length
    return events, degree


class Track:
    def __init__(self, name, key, bpm=None, beat=None, seed=1):
        self.name = name
        self.key = key
        self.beat = beat if beat else 60.0 / bpm
        self.rng = random.Random(seed)
        self.voices = {}  # name -> (instrument, events)

    def add(self, voice, instrument, start, length, note, db=0):
        self.voices.setdefault(voice, (instrument, []))[1].append((start, length, note, db))

    def melody(self, voice, instrument, bar, events, octave=0, db=0):
        for t, length, degree in events:
            self.add(voice, instrument, bar * 4 + t, length, self.key.note(degree, octave), db)

    def bass_line(self, bar, chords, style, octave=-1, db=0):
        for i, c in enumerate(chords):
            b = (bar + i) * 4
            root = self.key.note(c, octave)
            fifth = self.key.note(c + 4, octave)
            third = self.key.note(c + 2, octave)
            if style == "pulse":
                for k in range(8):
                    self.add("bass", bass, b + k * 0.5, 0.45, root if k % 4 != 3 else fifth, db)
            elif style == "walk":
                for k, n in enumerate([root, third, fifth, third]):
                    self.add("bass", bass, b + k, 0.9, n, db)
            elif style == "bounce":
                for t, n in [(0, root), (1.5, fifth), (2, root + 12), (3, fifth)]:
                    self.add("bass", bass, b + t, 0.45 if t else 1.2, n, db)
            elif style == "long":
                self.add("bass", bass, b, 3.8, root, db)

    def arpeggio(self, bar, chords, octave=0, db=0, instrument=pluck, step=0.5):
        for i, c in enumerate(chords):
            tones = self.key.chord(c, octave)
            pattern = [tones[0], tones[1], tones[2], tones[0] + 12, tones[2], tones[1], tones[2], tones[0] + 12]
            k = 0
            t = 0.0
            while t < 4 - 1e-9:
                self.add("arp", instrument, (bar + i) * 4 + t, step, pattern[k % len(pattern)], db)
                k += 1
                t += step

    def pads(self, bar, chords, octave=0, db=0, beats=4):
        for i, c in enumerate(chords):
            for v, n in enumerate(self.key.chord(c, octave)):
                self.add("pad%d" % v, pad, (bar + i) * 4, beats, n, db)

    def drums(self, bar, bars, style, db=0):
        for i in range(bars):
            b = (bar + i) * 4
            if style == "rock":
                kicks, snares, hats = [0, 2.5], [1, 3], [k * 0.5 for k in range(8)]
            elif style == "drive":
                kicks, snares, hats = [0, 1, 2, 3], [1, 3], [k * 0.25 for k in range(16)]
            elif style == "half":
                kicks, snares, hats = [0], [2], [k * 0.5 for k in range(8)]
            elif style == "shuffle":
                kicks, snares, hats = [0, 1.5, 2], [1, 3], [0, 0.75, 1, 1.75, 2, 2.75, 3, 3.75]
            elif style == "fill":
                kicks, snares, hats = [0, 2], [1, 2.5, 3, 3.25, 3.5, 3.75], [0, 0.5, 1, 1.5, 2]
            else:
                kicks, snares, hats = [], [], []
            for t in kicks:
                self.add("kick", kick, b + t, 0.5, None, db)
            for t in snares:
                self.add("snare", snare, b + t, 0.25, None, db - (4 if t % 1 else 0))
            for t in hats:
                self.add("hat", hat, b + t, 0.25, None, db - (0 if t % 1 == 0 else 3))

    def render(self, out, bars, peak_db=-1.0, reverb=18):
        total = samples(bars * 4 * self.beat)
        files = [render_voice("%s-%s" % (self.name, v), ev, self.beat, total, inst)
                 for v, (inst, ev) in sorted(self.voices.items())]
        mixed = mix(files, tmp(self.name + "-mix"))
        finish(mixed, out, peak_db, length=total, effects=["reverb", reverb, 50, 60], kbps=MUSIC_KBPS)


def song(track, chords_a, chords_b, form, bass_style, drum_style, lead_inst=lead, arp=True,
         pads=False, lead_octave=0, ending=True):
    """A song in 4-bar phrases. form: letters of phrases, 'A' and 'B' melodies
    over their chord rows, 'C' the closing phrase over row A with a cadence."""
    key = track.key
    phrase = {}
    phrase["A"], last = melody_phrase(track.rng, key, chords_a, 7)
    phrase["B"], last = melody_phrase(track.rng, key, chords_b, last)
    phrase["C"], _ = melody_phrase(track.rng, key, chords_a, last, cadence=True)
    rows = {"A": chords_a, "B": chords_b, "C": chords_a}
    bar = 0
    for i, letter in enumerate(form):
        chords = rows[letter.upper()]
        if letter.isupper():
            track.melody("lead", lead_inst, bar, phrase[letter], octave=lead_octave)
        track.bass_line(bar, chords, bass_style)
        if arp:
            track.arpeggio(bar, chords, octave=0, db=-6)
        if pads:
            track.pads(bar, chords, octave=0)
        last_phrase = i == len(form) - 1
        track.drums(bar, 3, drum_style)
        track.drums(bar + 3, 1, "fill" if (i % 2 == 1 and not last_phrase) else drum_style)
        bar += 4
    if ending:
        # The final chord rings over one more bar; a track played once ends on it.
        for v, n in enumerate(key.chord(0, 0)):
            track.add("end%d" % v, bell, bar * 4, 4, n, -4)
        track.add("bass", bass, bar * 4, 2, key.note(0, -1))
        track.add("kick", kick, bar * 4, 1, None)
        bar += 1
    return bar


def make_main_menu(out):
    # Loops without end from the start: no ending, the last bar leads home.
    t = Track("MainMenu", Key("C3", MAJOR), bpm=112, seed=11)
    bars = song(t, [0, 5, 3, 4], [3, 4, 2, 4], "AaBA", "bounce", "rock", lead_inst=flute, ending=False)
    t.render(out, bars)


def make_in_game(n, out):
    setups = {
        1: ("G3", MAJOR, 120, [0, 4, 5, 3], [3, 0, 3, 4], "bounce", "rock", lead),
        2: ("A3", MINOR, 100, [0, 5, 2, 6], [3, 0, 3, 4], "walk", "shuffle", flute),
        3: ("F3", MAJOR, 128, [0, 3, 1, 4], [5, 3, 1, 4], "pulse", "rock", lead),
        4: ("D3", MINOR, 112, [0, 3, 6, 2], [5, 6, 0, 4], "bounce", "half", lead),
        5: ("Eb3", MAJOR, 124, [0, 5, 1, 4], [3, 4, 2, 5], "walk", "rock", flute),
    }
    root, scale, bpm, a, b, bass_style, drum_style, inst = setups[n]
    t = Track("InGame%d" % n, Key(root, scale), bpm=bpm, seed=100 + n)
    bars = song(t, a, b, "AaBaC" if n % 2 else "ABaBC", bass_style, drum_style, lead_inst=inst)
    t.render(out, bars)


def make_boss(out):
    # 80 beats of opening, then 8 bars that the game loops from 32433 ms.
    beat = 32.433 / 80
    t = Track("Boss", Key("E3", MINOR), beat=beat, seed=7)
    key = t.key
    riff = [0, 0, 5, 6]
    t.bass_line(0, riff, "pulse")
    t.drums(0, 4, "half")
    t.bass_line(4, riff, "pulse")
    t.drums(4, 3, "drive")
    t.drums(7, 1, "fill")
    a, last = melody_phrase(t.rng, key, riff, 7)
    b, last = melody_phrase(t.rng, key, [3, 4, 0, 4], last)
    for bar, phrase, chords in [(8, a, riff), (12, b, [3, 4, 0, 4]), (16, a, riff)]:
        t.melody("lead", lead, bar, phrase)
        t.bass_line(bar, chords, "pulse")
        t.pads(bar, chords, octave=0, db=-2)
        t.drums(bar, 3, "drive")
        t.drums(bar + 3, 1, "fill")
    # The loop: bars 20 to 27, its last bar leading back into its first.
    loop_chords = [[0, 5, 3, 4], [0, 5, 6, 4]]
    c, last = melody_phrase(t.rng, key, loop_chords[0], 9)
    d, _ = melody_phrase(t.rng, key, loop_chords[1], last)
    for bar, phrase, chords in [(20, c, loop_chords[0]), (24, d, loop_chords[1])]:
        t.melody("lead", lead, bar, phrase, octave=0, db=1)
        t.arpeggio(bar, chords, octave=0, db=-7, step=0.25, instrument=pluck)
        t.bass_line(bar, chords, "pulse")
        t.drums(bar, 3, "drive")
        t.drums(bar + 3, 1, "fill")
    t.render(out, 28)


def make_boss2(out):
    # 48 beats of opening, then 8 bars that the game loops from 19188 ms.
    beat = 19.188 / 48
    t = Track("Boss2", Key("C3", MINOR), beat=beat, seed=9)
    key = t.key
    riff = [0, 6, 5, 4]
    t.bass_line(0, riff, "pulse")
    t.drums(0, 3, "half")
    t.drums(3, 1, "fill")
    a, last = melody_phrase(t.rng, key, riff, 7)
    for bar in (4, 8):
        t.melody("lead", lead, bar, a if bar == 4 else melody_phrase(t.rng, key, [5, 6, 0, 4], last)[0])
        t.bass_line(bar, riff if bar == 4 else [5, 6, 0, 4], "pulse")
        t.drums(bar, 3, "drive")
        t.drums(bar + 3, 1, "fill")
    loop_a, loop_b = [0, 5, 6, 4], [2, 5, 3, 4]
    c, last = melody_phrase(t.rng, key, loop_a, 9)
    d, _ = melody_phrase(t.rng, key, loop_b, last)
    for bar, phrase, chords in [(12, c, loop_a), (16, d, loop_b)]:
        t.melody("lead", lead, bar, phrase, db=1)
        t.arpeggio(bar, chords, octave=0, db=-7, step=0.25)
        t.pads(bar, chords, octave=0, db=-3)
        t.bass_line(bar, chords, "pulse")
        t.drums(bar, 3, "drive")
        t.drums(bar + 3, 1, "fill")
    t.render(out, 20)


def make_final(out):
    t = Track("FinalAnimation", Key("C3", MAJOR), bpm=84, seed=21)
    bars = song(t, [0, 4, 5, 3], [3, 0, 1, 4], "ABC", "long", "half", lead_inst=flute, arp=True, pads=True)
    t.render(out, bars, reverb=40)


MUSIC = {
    "MainMenu": make_main_menu,
    "Boss": make_boss,
    "Boss2": make_boss2,
    "FinalAnimation": make_final,
}
for _n in range(1, 6):
    MUSIC["InGame%d" % _n] = (lambda n: (lambda out: make_in_game(n, out)))(_n)


# ---------------------------------------------------------------------------
# Effects: each a list of layers (each layer a list of sox chains played one
# after the other), the layers mixed, then mastered to a peak level. Looped
# effects hold whole cycles of every tone and wobble, so they loop cleanly.

def tone(seconds, wave, f, *fx):
    """One chain: a wave (a frequency, a sweep "a:b", or "" for noise) and effects."""
    return ["synth", "%.4f" % seconds, wave] + ([f] if f != "" else []) + list(fx)


def notes(seq, wave="square", gap=0.0, *fx):
    """Short notes one after another: [(note name, seconds), ...]."""
    chain = []
    for name, sec in seq:
        n = samples(sec)
        chain.append(["synth", s(n), wave, "%.3f" % freq(midi(name)), "fade", "q", 0, s(n), s(n // 2)] + list(fx))
        if gap:
            chain.append(silence(samples(gap)))
    return chain


EFFECTS = {
    # Interface
    "Click": ([[tone(0.03, "square", 1800, "fade", "l", 0, 0.03, 0.028)]], -6),
    "MouseOver": ([[tone(0.06, "sine", 1320, "fade", "q", 0.005, 0.06, 0.05)]], -10),
    "Reset": ([[tone(0.35, "sawtooth", "900:150", "lowpass", 2000, "fade", "q", 0.01, 0.35, 0.2)],
               [tone(0.35, "pinknoise", "", "lowpass", 1500, "fade", "q", 0.05, 0.35, 0.3)]], -3),
    "Pause": ([notes([("E5", 0.08), ("C5", 0.12)], "triangle")], -8),
    "UnPause": ([notes([("C5", 0.08), ("E5", 0.12)], "triangle")], -8),
    "Achievement": ([notes([("C5", 0.09), ("E5", 0.09), ("G5", 0.09), ("C6", 0.35)], "square", 0.0,
                           "lowpass", 3500)], -8),
    "CheckPoint": ([[tone(0.5, "sine", 1568, "sine", "mix", 4706, "fade", "l", 0, 0.5, 0.5)],
                    [silence(samples(0.12)), tone(0.5, "sine", 2093, "fade", "l", 0, 0.5, 0.5)]], -3),
    "LevelCompleted": ([notes([("G4", 0.12), ("C5", 0.12), ("E5", 0.12), ("G5", 0.24), ("E5", 0.12),
                               ("G5", 0.6)], "square", 0.0, "lowpass", 3000)], -8),
    "NeedReset": ([notes([("A3", 0.25), ("F3", 0.45)], "sawtooth", 0.05, "lowpass", 1200)], -7),
    # The player
    "PlayerAngel": ([[tone(1.4, "sine", "600:1800", "tremolo", 7, 40, "fade", "q", 0.2, 1.4, 0.6)],
                     [tone(1.4, "triangle", "1200:3600", "gain", -8, "fade", "q", 0.3, 1.4, 0.6)]], -4),
    "PlayerDamage": ([[tone(0.25, "square", "700:180", "lowpass", 2500, "fade", "q", 0, 0.25, 0.1)]], -8),
    "PlayerDrown": ([[tone(0.9, "sine", "500:120", "tremolo", 14, 90, "fade", "q", 0.02, 0.9, 0.4)],
                     [tone(0.9, "brownnoise", "", "lowpass", 600, "tremolo", 9, 70, "fade", "q", 0.1, 0.9, 0.5)]],
                    -3),
    "PlayerFall": ([[tone(1.0, "sine", "1400:200", "fade", "q", 0, 1.0, 0.3)]], -9),
    "PlayerJump1": ([[tone(0.14, "square", "330:760", "lowpass", 3000, "fade", "q", 0, 0.14, 0.06)]], -10),
    "PlayerJump2": ([[tone(0.14, "square", "370:860", "lowpass", 3000, "fade", "q", 0, 0.14, 0.06)]], -10),
    "PlayerJump3": ([[tone(0.16, "triangle", "300:900", "fade", "q", 0, 0.16, 0.07)]], -9),
    # Stars and water
    "StarTake": ([notes([("E6", 0.05), ("G6", 0.05), ("C7", 0.05), ("E7", 0.2)], "sine")], -8),
    "WaterSplash": ([[tone(0.45, "whitenoise", "", "lowpass", 3000, "fade", "l", 0.005, 0.45, 0.43)],
                     [tone(0.2, "sine", "300:90", "fade", "l", 0, 0.2, 0.2)]], -2),
    # Boxes
    "BoxBoom": ([[tone(0.8, "brownnoise", "", "lowpass", 900, "fade", "l", 0, 0.8, 0.78)],
                 [tone(0.4, "sine", "120:35", "fade", "l", 0, 0.4, 0.4)]], -1),
    "BoxDrown": ([[tone(0.7, "sine", "300:80", "tremolo", 12, 85, "fade", "q", 0, 0.7, 0.3)]], -4),
    "BoxFall": ([[tone(0.8, "sine", "900:150", "fade", "q", 0, 0.8, 0.25)]], -8),
    "BoxGrrr": ([[tone(0.5, "sawtooth", "95:80", "tremolo", 28, 70, "lowpass", 900, "fade", "q", 0.03, 0.5, 0.15)]],
                -3),
    "BoxHelmet": ([[tone(0.25, "square", 1250, "square", "mix", 1873, "bandpass", 2200, 800,
                         "fade", "l", 0, 0.25, 0.25)]], -4),
    # The bosses
    "BossDamage": ([[tone(0.45, "sawtooth", "160:60", "tremolo", 30, 60, "lowpass", 1000,
                          "fade", "q", 0, 0.45, 0.2)],
                    [tone(0.15, "brownnoise", "", "lowpass", 800, "fade", "l", 0, 0.15, 0.15)]], -1),
    "BossGrrr": ([[tone(0.9, "sawtooth", "70:62", "tremolo", 22, 75, "lowpass", 700, "fade", "q", 0.05, 0.9, 0.3)]],
                 -2),
    "BossJump": ([[tone(0.35, "pinknoise", "", "lowpass", 1200, "fade", "q", 0.05, 0.35, 0.2)],
                  [tone(0.35, "sine", "90:260", "fade", "q", 0, 0.35, 0.15)]], -3),
    "BossJumpBoom": ([[tone(0.7, "brownnoise", "", "lowpass", 400, "fade", "l", 0, 0.7, 0.68)],
                      [tone(0.5, "sine", "90:30", "fade", "l", 0, 0.5, 0.5)]], -1),
    "BossTired": ([[tone(1.0, "triangle", "420:160", "tremolo", 3, 50, "fade", "q", 0.05, 1.0, 0.4)]], -4),
    "BossNoDamage": ([[tone(0.3, "square", 2300, "square", "mix", 3100, "bandpass", 3000, 900,
                            "fade", "l", 0, 0.3, 0.3)]], -5),
    # Ninjas
    "NinjaKick": ([[tone(0.12, "pinknoise", "", "highpass", 1500, "fade", "q", 0.03, 0.12, 0.08)],
                   [silence(samples(0.09)), tone(0.12, "sine", "220:70", "fade", "l", 0, 0.12, 0.12)]], -3),
    "NinjaKill": ([[tone(0.3, "whitenoise", "", "sinc", "3000-7000", "fade", "q", 0.1, 0.3, 0.18)],
                   [tone(0.3, "sine", "2400:600", "gain", -6, "fade", "q", 0.05, 0.3, 0.2)]], -4),
    # Mechanisms
    "ButtonBlink": ([[tone(0.05, "sine", 2637, "fade", "q", 0.003, 0.05, 0.03)]], -9),
    "ButtonPress": ([[tone(0.04, "square", 900, "lowpass", 2000, "fade", "l", 0, 0.04, 0.04)],
                     [silence(samples(0.05)), tone(0.08, "sine", "260:120", "fade", "l", 0, 0.08, 0.08)]], -4),
    # Played from an offset anywhere up to 2247 ms: an even slide, fading at its very end.
    "DoorSound": ([[tone(2.4, "brownnoise", "", "lowpass", 700, "tremolo", 17, 30, "fade", "q", 0.04, 2.4, 0.15)],
                   [tone(2.4, "sawtooth", 55, "lowpass", 400, "gain", -10, "fade", "q", 0.04, 2.4, 0.15)]], -4),
    # Played from an offset anywhere up to 2499 ms.
    "PlatSlide": ([[tone(2.6, "pinknoise", "", "lowpass", 1100, "tremolo", 11, 25, "fade", "q", 0.04, 2.6, 0.15)],
                   [tone(2.6, "square", 73, "lowpass", 300, "gain", -14, "fade", "q", 0.04, 2.6, 0.15)]], -5),
    "SawDestroy": ([[tone(0.6, "sawtooth", "400:90", "tremolo", 40, 80, "overdrive", 10, "lowpass", 3000,
                          "fade", "q", 0, 0.6, 0.3)],
                    [tone(0.6, "whitenoise", "", "bandpass", 2500, 1500, "fade", "l", 0, 0.6, 0.58)]], -2),
    # A buzzing blade: whole cycles each second (120 Hz, 30 Hz wobble).
    "SawLoop": ([[tone(2.0, "sawtooth", 120, "sawtooth", "mix", 240, "tremolo", 30, 35, "overdrive", 8,
                       "lowpass", 4500)]], -4),
    "Chain": ([[tone(0.06, "square", 2900, "bandpass", 3200, 800, "fade", "l", 0, 0.06, 0.06),
                silence(samples(0.03)), tone(0.06, "square", 3400, "bandpass", 3600, 800, "fade", "l", 0, 0.06, 0.06),
                silence(samples(0.02)), tone(0.05, "square", 2600, "bandpass", 3000, 800, "fade", "l", 0, 0.05, 0.05),
                silence(samples(0.04)), tone(0.08, "square", 3100, "bandpass", 3300, 800, "fade", "l", 0, 0.08, 0.08)]],
              -6),
    "ChainBroke": ([[tone(0.05, "whitenoise", "", "highpass", 3000, "fade", "l", 0, 0.05, 0.05),
                     tone(0.07, "square", 3300, "bandpass", 3500, 700, "fade", "l", 0, 0.07, 0.07),
                     silence(samples(0.05)), tone(0.06, "square", 2700, "bandpass", 3000, 700, "fade", "l", 0, 0.06, 0.06),
                     silence(samples(0.08)), tone(0.05, "square", 2400, "bandpass", 2800, 700, "fade", "l", 0, 0.05, 0.05)],
                    [tone(0.2, "sine", "200:70", "fade", "l", 0, 0.2, 0.2)]], -3),
    # Rollers rumbling past at 8 a second; whole cycles each second.
    "ConveerLoop": ([[tone(2.0, "brownnoise", "", "lowpass", 500, "tremolo", 8, 60)],
                     [tone(2.0, "square", 60, "lowpass", 250, "gain", -6, "tremolo", 8, 40)]], -6),
    # A humming beam: 880 Hz with a 6 Hz shimmer, whole cycles each second.
    "LaserLoop": ([[tone(2.0, "sine", 880, "sine", "mix", 1320, "tremolo", 6, 40)],
                   [tone(2.0, "sawtooth", 440, "lowpass", 1200, "gain", -12)]], -9),
    # A motor: 100 Hz with a 4 Hz labour, whole cycles each second.
    "LiftLoop": ([[tone(2.0, "sawtooth", 100, "sawtooth", "mix", 150, "lowpass", 600, "tremolo", 4, 30)]], -11),
    # Callers play it at up to four times its level, so it is made quiet.
    "Press": ([[tone(0.2, "pinknoise", "", "lowpass", 2500, "fade", "q", 0, 0.2, 0.18)],
               [tone(0.45, "sine", "110:35", "fade", "l", 0, 0.45, 0.45)]], -13),
    "RobotBoom": ([[tone(0.9, "brownnoise", "", "lowpass", 1000, "fade", "l", 0, 0.9, 0.88)],
                   [tone(0.5, "square", "1600:60", "lowpass", 2500, "gain", -6, "fade", "q", 0, 0.5, 0.3)]], -1),
}

LOOPED = {"SawLoop", "ConveerLoop", "LaserLoop", "LiftLoop"}


def make_effect(name, out):
    layers, peak = EFFECTS[name]
    files = [synth_chain(tmp("%s-%d" % (name, i)), layer) for i, layer in enumerate(layers)]
    length = None
    skip = 0
    if name in LOOPED:
        # Rendered over two seconds and the second kept: filters and
        # overdrive have settled, so its end runs on into its start.
        length = samples(1.0)
        skip = samples(1.0)
    else:
        # Layers of different lengths: pad every layer to the longest.
        lengths = [int(subprocess.run(["soxi", "-s", f], capture_output=True, text=True, check=True).stdout)
                   for f in files]
        longest = max(lengths)
        padded = []
        for f, n in zip(files, lengths):
            if n < longest:
                p = tmp(name + "-pad")
                sox(f, p, "pad", 0, s(longest - n))
                padded.append(p)
            else:
                padded.append(f)
        files = padded
    mixed = mix(files, tmp(name + "-mix"))
    finish(mixed, out, peak, length=length, skip=skip)


def main():
    global WORK
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder of the MP3 files (default: assets/sounds)")
    parser.add_argument("--only", nargs="*", help="ids to make (default: all)")
    args = parser.parse_args()
    for tool in ("sox", "soxi", "lame"):
        if not shutil.which(tool):
            sys.exit("make_sounds: %s is missing (Debian: apt-get install sox libsox-fmt-all lame)" % tool)
    os.makedirs(args.out, exist_ok=True)
    wanted = set(args.only) if args.only else None
    WORK = tempfile.mkdtemp(prefix="pellix-sounds-")
    try:
        for name, make in sorted(MUSIC.items()) + sorted((k, None) for k in EFFECTS):
            if wanted and name not in wanted:
                continue
            out = os.path.join(args.out, name + ".mp3")
            if make:
                make(out)
            else:
                make_effect(name, out)
            print("%-16s %7d bytes" % (name, os.path.getsize(out)))
    finally:
        shutil.rmtree(WORK, ignore_errors=True)


if __name__ == "__main__":
    main()
