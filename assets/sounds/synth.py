"""The building blocks of all sounds. A signal is a mono numpy array at RATE samples a second."""

import wave

import numpy as np

RATE = 44100
PEAK = 0.85
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(note, shift=0):
    """The frequency of a note such as "C5", "F#4" or "Bb3", moved by so many semitones."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** ((semitone + shift - SEMITONES["A"]) / 12)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def partials(frequency, seconds, overtones):
    """A sum of decaying sines, each given as (multiple of the frequency, strength, seconds to fall to 1/e)."""
    time = clock(seconds)
    signal = np.zeros_like(time)
    for multiple, strength, decay in overtones:
        if frequency * multiple < RATE / 3:
            signal += strength * np.sin(2 * np.pi * frequency * multiple * time) * np.exp(-time / decay)
    return signal


def glide(start, end, seconds, wobble=0.0, wobble_rate=12):
    """A sine that slides from one frequency to another."""
    frequency = np.geomspace(start, end, samples(seconds))
    frequency *= 1 + wobble * np.sin(2 * np.pi * wobble_rate * clock(seconds))
    return np.sin(2 * np.pi * np.cumsum(frequency) / RATE)


def band(signal, low, high):
    """Keeps what lies between two frequencies, with gentle slopes."""
    frequency = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1)
    gain = 1 / np.sqrt((1 + (low / frequency) ** 6) * (1 + (frequency / high) ** 6))
    return np.fft.irfft(np.fft.rfft(signal) * gain, len(signal))


def noise(low, high, seconds):
    """A band of noise, about as strong as a sine. It is seeded by its arguments, so every build sounds the same."""
    source = np.random.default_rng([round(low), round(high), samples(seconds)])
    signal = band(source.standard_normal(samples(seconds)), low, high)
    return 0.4 * signal / signal.std()


def noise_sweep(start, end, seconds, steps=6):
    """Noise whose pitch moves, made by fading from band to band."""
    position = np.linspace(0, steps - 1, samples(seconds))
    centres = np.geomspace(start, end, steps)
    return sum(
        noise(centre * 0.75, centre * 1.3, seconds) * np.maximum(0, 1 - abs(position - step))
        for step, centre in enumerate(centres))


def fade(signal, attack=0.003, release=0.02):
    """Ramps both ends, which would click otherwise."""
    time = np.arange(len(signal)) / RATE
    return signal * np.minimum(1, time / attack) * np.minimum(1, time[::-1] / release)


def struck(signal, decay, attack=0.003):
    return fade(signal * np.exp(-np.arange(len(signal)) / RATE / decay), attack)


def swell(signal, top=0.5):
    """Rises until that fraction of its length, then falls."""
    return signal * np.interp(np.linspace(0, 1, len(signal)), [0, top, 1], [0, 1, 0]) ** 1.5


def mix(*parts):
    """Adds signals together. One given as (seconds, signal) starts that much later."""
    timed = [part if isinstance(part, tuple) else (0, part) for part in parts]
    total = np.zeros(max(samples(start) + len(signal) for start, signal in timed))
    for start, signal in timed:
        total[samples(start):samples(start) + len(signal)] += signal
    return total


def convolve(signal, response):
    """Works block by block: one transform of a whole piece of music would be slow."""
    size = 2 << len(response).bit_length()
    block = size - len(response)
    spectrum = np.fft.rfft(response, size)
    blocks = [(start / RATE, np.fft.irfft(np.fft.rfft(signal[start:start + block], size) * spectrum))
              for start in range(0, len(signal), block)]
    return mix(*blocks)[:len(signal) + len(response)]


def reverb(signal, amount=0.25, seconds=0.9):
    echoes = convolve(signal, struck(noise(300, 4500, seconds), seconds / 6, attack=0.02))
    return mix(signal, amount * echoes * np.sqrt(np.sum(signal**2) / np.sum(echoes**2)))


def loudness(signal):
    """The level of the loudest tenth of a second, in dB. Low notes count for less, as they do to the ear."""
    window = samples(0.1)
    padded = np.pad(signal, (window, (1 << (len(signal) + 2 * window).bit_length()) - len(signal) - window))
    energy = np.cumsum(band(padded, 120, 16000) ** 2)
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window)


def levelled(signal, decibels):
    """Scaled to that loudness, or as near to it as is possible without clipping."""
    return signal * min(10 ** ((decibels - loudness(signal)) / 20), PEAK / np.max(np.abs(signal)))


def trimmed(signal):
    """Without its inaudible tail."""
    return fade(signal[:np.flatnonzero(np.abs(signal) > 0.0005)[-1]], attack=0.001)


def save(path, *channels):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(len(channels))
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(np.stack(channels, axis=1) * 32767).astype("<i2").tobytes())
