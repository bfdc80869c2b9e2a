"""The toy orchestra. A pitched instrument takes a frequency and the seconds for which the note is held."""

from functools import cache

import numpy as np

from synth import RATE, clock, fade, glide, hz, mix, noise, noise_sweep, partials, struck, swell


@cache
def marimba(frequency, seconds=0.1):
    return fade(partials(frequency, seconds + 0.5, [(1, 1, 0.14), (4, 0.25, 0.035), (9.2, 0.05, 0.012)]))


@cache
def bell(frequency, seconds=0.1):
    overtones = [(1, 1, 0.25), (2, 0.25, 0.16), (3, 0.1, 0.09), (5.4, 0.05, 0.03)]
    return fade(partials(frequency, seconds + 0.9, overtones), release=0.2)


@cache
def chime(frequency, seconds=0.05):
    return fade(partials(frequency, seconds + 0.25, [(1, 1, 0.06), (2.76, 0.2, 0.025)]))


@cache
def pluck(frequency, seconds=0.1):
    overtones = [(multiple, multiple**-1.4, 0.22 / multiple**0.7) for multiple in range(1, 8)]
    return fade(partials(frequency, seconds + 0.2, overtones), release=0.15)


@cache
def bass(frequency, seconds):
    overtones = [(1, 1, 0.6), (2, 0.6, 0.3), (3, 0.3, 0.15), (4, 0.15, 0.08)]
    return fade(partials(frequency, seconds, overtones), attack=0.006, release=0.05)


def blown(frequency, seconds, strengths, attack):
    """A held note whose overtones arrive after its fundamental, with a vibrato that sets in slowly."""
    time = clock(seconds + 0.06)
    vibrato = 1 + 0.004 * np.sin(2 * np.pi * 5.5 * time) * np.minimum(1, time / 0.4)
    phase = 2 * np.pi * np.cumsum(frequency * vibrato) / RATE
    signal = sum(
        strength * np.sin(multiple * phase) * np.minimum(1, time / (attack * multiple**0.6))
        for multiple, strength in enumerate(strengths, 1))
    return fade(signal * (0.6 + 0.4 * np.exp(-time / 0.25)), release=0.09)


@cache
def flute(frequency, seconds):
    return blown(frequency, seconds, [1, 0.22, 0.1, 0.03], attack=0.03)


@cache
def horn(frequency, seconds=0.1):
    return blown(frequency, seconds, [0.8, 0.55, 0.36, 0.2, 0.11, 0.05, 0.02], attack=0.018)


@cache
def pad(frequency, seconds):
    overtones = [(1, 1, 9), (1.004, 0.6, 9), (1.997, 0.3, 9), (3.003, 0.1, 9)]
    return fade(partials(frequency, seconds + 0.3, overtones), attack=0.3, release=0.4)


@cache
def kick():
    return thump(150, 45, 0.18)


@cache
def snare():
    return mix(struck(noise(900, 6000, 0.16), 0.04), 0.5 * thump(240, 170, 0.1))


@cache
def shaker():
    return struck(noise(5000, 10000, 0.08), 0.018, attack=0.008)


@cache
def woodblock(frequency=900):
    return fade(partials(frequency, 0.09, [(1, 1, 0.016), (2.3, 0.3, 0.008)]), attack=0.001)


def cymbal(seconds=1.0):
    return struck(noise(3500, 9000, seconds), seconds / 5, attack=0.01)


def thump(start, end, seconds):
    return struck(glide(start, end, seconds), seconds / 3, attack=0.002)


def bubble(frequency, seconds=0.07):
    return thump(frequency, frequency * 2, seconds)


def whoosh(start, end, seconds, top=0.5):
    return swell(noise_sweep(start, end, seconds), top)


def boom(seconds):
    rumble = struck(noise_sweep(900, 90, seconds), seconds / 3.5)
    return mix(rumble, thump(170, 40, seconds * 0.6), 0.4 * struck(noise(800, 3500, 0.12), 0.03))


def run(instrument, notes, gap, hold=0.1):
    """The notes, such as "C5 E5 G5", one after the other."""
    return mix(*((index * gap, instrument(hz(note), hold)) for index, note in enumerate(notes.split())))


def chord(instrument, notes, hold):
    return run(instrument, notes, 0.008, hold) / np.sqrt(len(notes.split()))


def sparkle(gap=0.05):
    return run(chime, "C7 G6 E7 A6 G7 D7 E7 C7", gap)
