#!/usr/bin/env python3
"""Synthesises the two answer sounds: goed.wav (a bright rising chime) and fout.wav (a soft
falling "oh-oh"). Additive sine partials with envelopes and a short reverb tail; 44100 Hz mono,
16-bit PCM, peak well below full scale, both ends faded to silence.
Usage: effecten.py <folder>
"""

import math
import os
import struct
import sys
import wave

RATE = 44100


def leeg(seconden):
    return [0.0] * int(RATE * seconden)


def toon(buf, begin, duur, freq, partialen, aanzet=0.004, uitsterf=0.3, loslaat=0.05,
         vibrato=0.0, glij=0.0):
    """Adds one note: `partialen` holds (frequency ratio, amplitude, decay factor) per partial.

    The note rises over `aanzet` seconds (raised cosine), decays exponentially with time constant
    `uitsterf` / decay factor, and closes over `loslaat` seconds at its end. `glij` bends the
    pitch by that fraction over the note's length.
    """
    n = int(duur * RATE)
    start = int(begin * RATE)
    fasen = [0.0] * len(partialen)
    for i in range(n):
        t = i / RATE
        if t < aanzet:
            omhullende = 0.5 - 0.5 * math.cos(math.pi * t / aanzet)
        else:
            omhullende = 1.0
        rest = duur - t
        if rest < loslaat:
            omhullende *= 0.5 - 0.5 * math.cos(math.pi * rest / loslaat)
        f = freq * (1 + glij * t / duur) * (1 + vibrato * math.sin(2 * math.pi * 5.5 * t))
        s = 0.0
        for k, (verhouding, amp, verval) in enumerate(partialen):
            fasen[k] += 2 * math.pi * f * verhouding / RATE
            s += amp * math.exp(-t * verval / uitsterf) * math.sin(fasen[k])
        if start + i < len(buf):
            buf[start + i] += omhullende * s


def galm(droog, nat=0.22):
    """A small Schroeder reverb: four parallel combs into two all-passes."""
    def kam(x, vertraging, terug):
        y = [0.0] * len(x)
        for i in range(len(x)):
            y[i] = x[i] + (terug * y[i - vertraging] if i >= vertraging else 0.0)
        return y

    def allesdoor(x, vertraging, g=0.5):
        y = [0.0] * len(x)
        for i in range(len(x)):
            vroeger = x[i - vertraging] if i >= vertraging else 0.0
            y[i] = -g * x[i] + vroeger + (g * y[i - vertraging] if i >= vertraging else 0.0)
        return y

    kammen = [kam(droog, int(RATE * ms / 1000), 0.72) for ms in (29.7, 37.1, 41.1, 43.7)]
    som = [sum(k[i] for k in kammen) / 4 for i in range(len(droog))]
    som = allesdoor(allesdoor(som, int(RATE * 0.005)), int(RATE * 0.0017))
    return [d + nat * s for d, s in zip(droog, som)]


def afwerken(buf, piek_db, uitfaden=0.12):
    """Fades the last part to zero, silences the very ends and scales to the peak."""
    n = int(uitfaden * RATE)
    for i in range(n):
        buf[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n)
    buf[0] = 0.0
    buf[-1] = 0.0
    hoogste = max(abs(x) for x in buf)
    schaal = 10 ** (piek_db / 20) / hoogste
    return [x * schaal for x in buf]


def schrijf(pad, buf):
    with wave.open(pad, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b''.join(struct.pack('<h', int(round(x * 32767))) for x in buf))


def goed():
    # C6 E6 G6 C7 in quick succession, bell-like: the upper partials die away first
    buf = leeg(0.85)
    klok = [(1.0, 1.0, 1.0), (2.0, 0.35, 1.8), (3.01, 0.12, 2.6), (4.17, 0.05, 3.5)]
    for i, freq in enumerate((1046.5, 1318.5, 1568.0, 2093.0)):
        toon(buf, 0.07 * i, 0.85 - 0.07 * i, freq, klok, aanzet=0.003, uitsterf=0.22 + 0.04 * i,
             loslaat=0.1)
    return afwerken(galm(buf), -3.0)


def fout():
    # G4 falling to E4, a rounded "oh" timbre, soft attacks and a slight droop at the end
    buf = leeg(0.82)
    stem = [(1.0, 1.0, 0.3), (2.0, 0.32, 0.6), (3.0, 0.12, 0.9), (4.0, 0.04, 1.2)]
    toon(buf, 0.0, 0.30, 392.0, stem, aanzet=0.03, uitsterf=0.9, loslaat=0.07, vibrato=0.003)
    toon(buf, 0.32, 0.46, 329.6, stem, aanzet=0.03, uitsterf=0.5, loslaat=0.16, vibrato=0.004,
         glij=-0.03)
    return afwerken(galm(buf, nat=0.15), -7.0)


def main():
    map = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), '..', '..', 'data', 'Geluid')
    os.makedirs(map, exist_ok=True)
    schrijf(os.path.join(map, 'goed.wav'), goed())
    schrijf(os.path.join(map, 'fout.wav'), fout())


if __name__ == '__main__':
    main()
