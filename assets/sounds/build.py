"""Synthesises the game's sounds and music as WAV files: build.py OUTPUT_FOLDER."""

import sys
from pathlib import Path

from effects import all_effects
from music import TRACKS
from synth import levelled, save, trimmed


def main():
    folder = Path(sys.argv[1])
    for name, (loudness, signal) in all_effects().items():
        save(folder / f"{name}.wav", trimmed(levelled(signal, loudness)))
    for name, compose in TRACKS.items():
        save(folder / f"{name}.wav", *compose())


if __name__ == "__main__":
    main()
