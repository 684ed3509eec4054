#!/usr/bin/env python3
"""Synthesises the game's sound clips into assets/Resources/AudioClips/.

Standard library only. Every clip is mono, 22050 Hz, 16-bit PCM. The music themes are short loops
whose length is a whole number of bars, so they repeat without a seam. The output is committed;
run this again after changing a sound:

    python3 tools/audio/synth_clips.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources", "AudioClips")


def note(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


def write(name, samples):
    path = os.path.normpath(os.path.join(OUT, name + ".wav"))
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.89 / peak if peak > 0.89 else 1.0
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s * scale)) * 32767))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(f"{path}: {len(samples) / RATE:.2f} s")


def button_click():
    # A short wooden tick: a fast-decaying sine blip with a little noise on the attack.
    rng = random.Random(7)
    n = int(0.07 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        body = math.sin(2 * math.pi * 1850 * t) * math.exp(-t * 90)
        knock = math.sin(2 * math.pi * 620 * t) * math.exp(-t * 55) * 0.6
        noise = (rng.random() * 2 - 1) * math.exp(-t * 400) * 0.35
        out.append((body + knock + noise) * 0.8)
    return out


def pluck(freq, length, decay):
    n = int(length * RATE)
    return [
        (math.sin(2 * math.pi * freq * i / RATE) + 0.35 * math.sin(4 * math.pi * freq * i / RATE))
        * math.exp(-(i / RATE) * decay)
        * min(1.0, i / 60.0)
        for i in range(n)
    ]


def pad(freq, length):
    n = int(length * RATE)
    fade = int(0.05 * RATE)
    out = []
    for i in range(n):
        env = min(1.0, i / fade, (n - i) / fade)
        t = i / RATE
        out.append((math.sin(2 * math.pi * freq * t) + 0.5 * math.sin(2 * math.pi * freq * 1.5 * t)) * env)
    return out


def mix_into(track, start, part, gain):
    for i, s in enumerate(part):
        j = start + i
        if j < len(track):
            track[j] += s * gain


def theme(bpm, bars, chords, melody, lead_decay):
    """chords: one root per bar (semitones from A4); melody: (beat, semitones) pairs."""
    beat = 60.0 / bpm
    total = int(bars * 4 * beat * RATE)
    track = [0.0] * total
    for bar, root in enumerate(chords):
        start = int(bar * 4 * beat * RATE)
        for interval in (0, 4, 7):
            mix_into(track, start, pad(note(root - 12 + interval), 4 * beat), 0.10)
        for b in range(4):
            mix_into(track, start + int(b * beat * RATE), pluck(note(root - 24), beat * 0.9, 6.0), 0.30)
    for at, pitch in melody:
        mix_into(track, int(at * beat * RATE), pluck(note(pitch), beat * 0.95, lead_decay), 0.28)
    return track


def main():
    os.makedirs(OUT, exist_ok=True)
    write("ButtonClick", button_click())
    # Calm and major for the lobby.
    write("MenuTheme", theme(
        bpm=96, bars=2, chords=[3, -2],
        melody=[(0, 15), (1, 19), (2, 22), (3, 19), (4, 14), (5, 17), (6, 22), (7, 17)],
        lead_decay=4.0))
    # Faster and minor for the battle.
    write("GameplayTheme", theme(
        bpm=128, bars=4, chords=[0, 0, -4, -2],
        melody=[(b, p) for b, p in zip(range(16), [12, 15, 19, 15, 12, 15, 19, 24, 8, 12, 15, 12, 10, 14, 17, 22])],
        lead_decay=7.0))


if __name__ == "__main__":
    main()
