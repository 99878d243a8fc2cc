#!/usr/bin/env python3
"""Synthesises the game's clips into resources/Audios/ as mono 16-bit WAV.

Every sound of the game and the looping background music are made here from
sine partials, envelopes and a little seeded noise, so the clips are ours and
can be remade or retuned at will. Pure Python: no packages to install.

    python3 tools/audio/gen_sounds.py [--out DIR] [--check]

--check prints each clip's length, peak, RMS and, for the music, the jump
between its last and first sample, so a clip can be judged without a speaker.
"""

import argparse
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TWO_PI = 2.0 * math.pi


def note(name):
    """Frequency of a note name such as "C5" or "F#4" (A4 = 440 Hz)."""
    semitones = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    offset = semitones[pitch[0]] + (1 if pitch.endswith("#") else 0) - (1 if pitch.endswith("b") else 0)
    return 440.0 * 2.0 ** ((offset + 12 * (octave - 4)) / 12.0)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(buffer, start, voice, gain=1.0, wrap=False):
    """Adds `voice` into `buffer` from sample `start`; with `wrap`, what runs
    past the end continues at the beginning, which makes a seamless loop."""
    length = len(buffer)
    for i, sample in enumerate(voice):
        j = start + i
        if j >= length:
            if not wrap:
                break
            j %= length
        buffer[j] += sample * gain


def tone(freq, seconds, partials=((1, 1.0),), attack=0.005, decay=8.0, glide=1.0, vibrato=0.0):
    """A struck or plucked tone: sine partials (multiple, gain) under an
    exponential decay (per second), a short attack, an optional pitch glide
    (end/start frequency ratio) and vibrato depth (fraction of the pitch)."""
    count = int(seconds * RATE)
    out = [0.0] * count
    phases = [0.0] * len(partials)
    attack_samples = max(1, int(attack * RATE))
    release_samples = max(1, int(0.01 * RATE))
    for i in range(count):
        t = i / RATE
        f = freq * glide ** (t / seconds) * (1.0 + vibrato * math.sin(TWO_PI * 5.5 * t))
        value = 0.0
        for k, (multiple, gain) in enumerate(partials):
            phases[k] += TWO_PI * f * multiple / RATE
            # Higher partials fade faster, as in a real struck body.
            value += gain * math.sin(phases[k]) * math.exp(-decay * multiple * 0.35 * t)
        env = math.exp(-decay * t) * min(1.0, i / attack_samples) * min(1.0, (count - i) / release_samples)
        out[i] = value * env
    return out


def noise_burst(seconds, rng, decay=60.0, smooth=0.6):
    """A soft, low-passed noise transient (the body of a tick)."""
    count = int(seconds * RATE)
    out = [0.0] * count
    low = 0.0
    for i in range(count):
        low = smooth * low + (1.0 - smooth) * rng.uniform(-1.0, 1.0)
        out[i] = low * math.exp(-decay * i / RATE)
    return out


BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.06))
MARIMBA = ((1, 1.0), (4, 0.25), (10, 0.04))
SOFT = ((1, 1.0), (2, 0.2))


def sequence(notes, step, length, partials=BELL, decay=5.0):
    """Notes (names) one after another every `step` seconds."""
    out = silence(length)
    for index, name in enumerate(notes):
        mix(out, int(index * step * RATE), tone(note(name), length - index * step, partials, decay=decay))
    return out


def click_1(rng):
    out = tone(1400, 0.07, ((1, 1.0), (2.7, 0.3)), attack=0.001, decay=60.0, glide=0.6)
    mix(out, 0, noise_burst(0.02, rng, decay=250.0), 0.3)
    return out


def lottery_tick(rng):
    out = tone(2300, 0.045, ((1, 1.0), (1.5, 0.4)), attack=0.0005, decay=110.0, glide=0.8)
    mix(out, 0, noise_burst(0.012, rng, decay=400.0, smooth=0.3), 0.4)
    return out


def merge_1(rng):
    # A soft "bloop" that rises, then a bright note: two things became one.
    out = tone(note("E5"), 0.5, SOFT, attack=0.004, decay=9.0, glide=1.5)
    mix(out, int(0.09 * RATE), tone(note("B5"), 0.41, BELL, decay=7.0), 0.8)
    return out


def level_up_1(rng):
    return sequence(["C5", "E5", "G5", "C6", "E6"], 0.11, 1.1, BELL, decay=4.0)


def lucky_cat_1(rng):
    # Twinkles on the pentatonic scale over a warm low chime.
    out = tone(note("G4"), 0.9, BELL, decay=3.5)
    scale = ["D6", "E6", "G6", "A6", "C7"]
    for index in range(9):
        start = int((0.05 + index * 0.075) * RATE)
        mix(out, start, tone(note(rng.choice(scale)), 0.25, ((1, 1.0), (2, 0.15)), attack=0.002, decay=16.0), 0.45)
    return out


def wild_cat_1(rng):
    # A playful "mew": a rising then falling slide with a little vibrato.
    rise = tone(520, 0.18, ((1, 1.0), (2, 0.45), (3, 0.2)), attack=0.03, decay=2.0, glide=1.6, vibrato=0.01)
    fall = tone(830, 0.32, ((1, 1.0), (2, 0.45), (3, 0.2)), attack=0.01, decay=5.0, glide=0.62, vibrato=0.015)
    out = silence(0.5)
    mix(out, 0, rise)
    mix(out, int(0.16 * RATE), fall)
    return out


def red_coming(rng):
    # A festive fanfare of bells, then shimmer: a red packet arrives.
    out = sequence(["G5", "C6", "G5", "E6"], 0.09, 1.0, BELL, decay=4.5)
    for index in range(12):
        start = int((0.3 + index * 0.045) * RATE)
        mix(out, start, tone(note(rng.choice(["C7", "E7", "G7"])), 0.12, ((1, 1.0),), attack=0.002, decay=30.0), 0.2)
    return out


def wheel_1(rng):
    # A ratchet tick for every segment edge that passes the pointer, timed to
    # the wheel screen's spin: one turn speeding up over 0.5 s (quadratic in),
    # then about three and a half turns slowing down over 2 s (quadratic out).
    out = silence(2.6)
    segment, first_turn, rest_turns = 45.0, 360.0, 1215.0
    edges = []
    angle = segment
    while angle <= first_turn + rest_turns:
        if angle <= first_turn:
            edges.append(0.5 * math.sqrt(angle / first_turn))
        else:
            done = (angle - first_turn) / rest_turns
            edges.append(0.5 + 2.0 * (1 - math.sqrt(1 - done)))
        angle += segment
    for t in edges:
        mix(out, int(t * RATE), lottery_tick(rng), 0.7)
    return out


def wrong_1(rng):
    # Two soft low notes going down: gentle, not harsh.
    hollow = ((1, 1.0), (3, 0.3), (5, 0.12))
    out = silence(0.42)
    mix(out, 0, tone(note("E4"), 0.18, hollow, attack=0.005, decay=8.0))
    mix(out, int(0.16 * RATE), tone(note("B3"), 0.26, hollow, attack=0.005, decay=7.0, glide=0.97))
    return out


def point_get(rng):
    # A coin: two bright notes, the second higher.
    coin = ((1, 1.0), (2.76, 0.25), (5.4, 0.08))
    out = silence(0.5)
    mix(out, 0, tone(note("B5"), 0.12, coin, attack=0.001, decay=20.0))
    mix(out, int(0.08 * RATE), tone(note("E6"), 0.42, coin, attack=0.001, decay=7.0))
    return out


def bgm_1(rng):
    """24 s at 80 beats a minute: C - Am - F - G twice, with a soft pad, a
    plucked arpeggio, a bass and a pentatonic tune. Every tail that runs past
    the end wraps to the start, so the loop has no seam."""
    beat = 60.0 / 80.0
    bars = 8
    length = int(bars * 4 * beat * RATE)
    out = [0.0] * length
    chords = [
        ("C3", ["C4", "E4", "G4"]),
        ("A2", ["A3", "C4", "E4"]),
        ("F2", ["F3", "A3", "C4"]),
        ("G2", ["G3", "B3", "D4"]),
    ]
    tune = [
        ["E5", None, "G5", "E5", "D5", None, "C5", None],
        ["C5", None, "E5", None, "A4", None, None, None],
        ["A4", None, "C5", "D5", "C5", None, "A4", None],
        ["D5", None, "G4", None, "B4", None, "D5", None],
        ["G5", None, "E5", "G5", "A5", None, "G5", None],
        ["E5", None, "C5", None, "E5", "D5", "C5", None],
        ["C5", None, "A4", "C5", "F5", None, "E5", None],
        ["D5", None, "B4", None, "G4", None, None, None],
    ]
    for bar in range(bars):
        root, chord = chords[bar % len(chords)]
        bar_start = int(bar * 4 * beat * RATE)
        # Pad: the chord held over the bar, slow attack, slight detune for warmth.
        for name in chord:
            for detune in (0.998, 1.002):
                pad = tone(note(name) * detune, 4 * beat + 0.6, SOFT, attack=0.6, decay=0.35)
                mix(out, bar_start, pad, 0.05, wrap=True)
        # Bass on beats one and three.
        for beat_index in (0, 2):
            start = bar_start + int(beat_index * beat * RATE)
            mix(out, start, tone(note(root), 1.6, ((1, 1.0), (2, 0.3)), attack=0.01, decay=2.2), 0.22, wrap=True)
        # Arpeggio in eighths up and down the chord.
        pattern = chord + [chord[1]]
        for eighth in range(8):
            name = pattern[eighth % len(pattern)]
            start = bar_start + int(eighth * beat / 2 * RATE)
            mix(out, start, tone(note(name) * 2, 0.7, MARIMBA, attack=0.002, decay=6.0), 0.09, wrap=True)
        # Tune in eighths, resting on None.
        for eighth, name in enumerate(tune[bar]):
            if name is None:
                continue
            start = bar_start + int(eighth * beat / 2 * RATE)
            mix(out, start, tone(note(name), 1.2, BELL, attack=0.004, decay=3.0), 0.16, wrap=True)
        # A soft shaker on the off-beats keeps it moving.
        for beat_index in range(4):
            start = bar_start + int((beat_index + 0.5) * beat * RATE)
            mix(out, start, noise_burst(0.06, rng, decay=70.0, smooth=0.1), 0.025, wrap=True)
    return out


# Clip name: (maker, peak). Frequent sounds (clicks, ticks) and the music sit
# lower than the rewards, so the rewards stand out and nothing tires the ear.
CLIPS = {
    "click_1": (click_1, 0.55),
    "LotteryTick": (lottery_tick, 0.5),
    "merge_1": (merge_1, 0.8),
    "level_up_1": (level_up_1, 0.8),
    "lucky_cat_1": (lucky_cat_1, 0.8),
    "wild_cat_1": (wild_cat_1, 0.75),
    "red_coming": (red_coming, 0.8),
    "wheel_1": (wheel_1, 0.7),
    "wrong_1": (wrong_1, 0.6),
    "point_get": (point_get, 0.75),
    "bgm_1": (bgm_1, 0.55),
}
LOOPING = {"bgm_1"}


def finish(samples, peak, looping):
    """Removes any DC offset, fades a one-shot's first and last milliseconds
    so it starts and stops without a click, and normalises it to `peak`."""
    mean = sum(samples) / len(samples)
    out = [s - mean for s in samples]
    if not looping:
        fade_in, fade_out = int(0.002 * RATE), int(0.005 * RATE)
        for i in range(fade_in):
            out[i] *= i / fade_in
        for i in range(fade_out):
            out[-1 - i] *= i / fade_out
    highest = max(abs(s) for s in out) or 1.0
    return [s * peak / highest for s in out]


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def read_wav(path):
    with wave.open(path, "rb") as clip:
        data = clip.readframes(clip.getnframes())
        rate = clip.getframerate()
    count = len(data) // 2
    return [v / 32767.0 for v in struct.unpack("<%dh" % count, data)], rate


def describe(name, path):
    samples, rate = read_wav(path)
    peak = max(abs(s) for s in samples)
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    line = "%-12s %6.2f s  peak %.3f  rms %.3f  %7d bytes" % (name, len(samples) / rate, peak, rms, os.path.getsize(path))
    if name in LOOPING:
        # A seamless loop steps from the last sample to the first no more than
        # between any two neighbours inside the clip.
        largest = max(abs(samples[i + 1] - samples[i]) for i in range(len(samples) - 1))
        line += "  loop jump %.4f (largest inner step %.4f)" % (abs(samples[0] - samples[-1]), largest)
    else:
        line += "  first %.4f last %.4f" % (samples[0], samples[-1])
    return line


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "resources", "Audios"))
    parser.add_argument("--check", action="store_true", help="only print the stats of the clips already made")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, (make, peak) in CLIPS.items():
        path = os.path.join(args.out, name + ".wav")
        if not args.check:
            # One seed per clip, so changing one clip leaves the others as they were.
            write_wav(path, finish(make(random.Random(name)), peak, name in LOOPING))
        print(describe(name, path))
    return 0


if __name__ == "__main__":
    sys.exit(main())
