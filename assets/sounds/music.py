"""The looping music. A score has a bar between each pair of "|"; a bar's steps are notes, "-" to hold and "." to rest."""

import numpy as np

from instruments import bass, bell, cymbal, flute, horn, kick, marimba, pad, pluck, shaker, snare, woodblock
from synth import hz, mix, reverb, samples

LEVEL = 0.032  # The root mean square of a track: well under the effects.

# The root first, then the notes that the accompaniment plays.
CHORDS = {
    "C": "C3 G3 C4 E4", "Dm": "D3 A3 D4 F4", "Em": "E2 G3 B3 E4", "E": "E2 G#3 B3 E4",
    "F": "F2 A3 C4 F4", "G": "G2 G3 B3 D4", "Am": "A2 A3 C4 E4",
}


def notes_of(bar):
    """Each note of a bar as (name, start, length), both in fractions of the bar."""
    steps = bar.split()
    for index, step in enumerate(steps):
        if step not in "-.":
            end = next((later for later in range(index + 1, len(steps)) if steps[later] != "-"), len(steps))
            yield step, index / len(steps), (end - index) / len(steps)


class Song:
    def __init__(self, tempo, chords):
        self.bar = 4 * 60 / tempo
        self.chords = [CHORDS[name].split() for name in chords.split()]
        self.length = samples(self.bar * len(self.chords))
        self.channels = np.zeros((2, self.length + samples(4)))

    def place(self, bar, signal, volume, pan):
        start = samples(bar * self.bar)
        self.channels[:, start:start + len(signal)] += np.outer([1 - pan, 1 + pan], volume * signal)

    def melody(self, instrument, score, first_bar, volume, pan=0.0, shift=0):
        for number, bar in enumerate(score.split("|"), first_bar):
            for note, start, length in notes_of(bar):
                self.place(number + start, instrument(hz(note, shift), length * self.bar * 0.9), volume, pan)

    def accompany(self, instrument, pattern, volume, pan=0.0, shift=0):
        """Plays the pattern in every bar. Its notes are places in that bar's chord: "0" is the root, "123" the rest."""
        for number, chord in enumerate(self.chords):
            for places, start, length in notes_of(pattern):
                for place in places:
                    note = instrument(hz(chord[int(place)], shift), length * self.bar * 0.9)
                    self.place(number + start, note, volume, pan)

    def drum(self, signal, pattern, volume, pan=0.0, every=1):
        """Strikes hard on each "X" and softly on each "x"."""
        for number in range(0, len(self.chords), every):
            for stroke, start, _ in notes_of(pattern):
                self.place(number + start, signal, volume * (1 if stroke == "X" else 0.5), pan)

    def render(self):
        """Both channels. What rings on after the last bar sounds over the first, so the loop has no seam."""
        rung = [reverb(channel, 0.3, seconds) for channel, seconds in zip(self.channels, [1.3, 1.4])]
        looped = np.array([mix(channel[:self.length], channel[self.length:]) for channel in rung])
        return looped * LEVEL / looped.std()


def lobby():
    verse = """E5 - G5 - C6 - G5 E5 | A5 - - G5 E5 - C5 . | F5 - A5 - C6 - A5 F5 | G5 - - - D5 - . . |
               E5 - G5 - C6 - D6 E6 | C6 - - B5 A5 - E5 . | F5 - A5 G5 F5 - D5 - | G5 - - - . . . ."""
    bridge = """A5 - - - C6 - A5 - | B5 - - - G5 - D5 - | G5 - - E5 B5 - G5 - | A5 - - - - - . . |
                F5 - - G5 A5 - D6 - | B5 - - A5 G5 - D5 - | E5 - G5 - C6 - - - | . . . . . . . ."""
    verse_chords, bridge_chords = "C Am F G C Am Dm G ", "F G Em Am Dm G C G "
    song = Song(104, verse_chords * 2 + bridge_chords)
    song.melody(marimba, verse, 0, 0.5, pan=-0.1)
    song.melody(flute, verse, 8, 0.3, pan=0.1, shift=-12)
    song.melody(bell, verse, 8, 0.17, pan=-0.2)
    song.melody(flute, bridge, 16, 0.3, pan=0.1)
    song.accompany(bass, "0 - - . 0 - . 0", 0.3)
    song.accompany(pluck, ". 1 23 . . 1 23 2", 0.12, pan=0.35)
    song.accompany(pad, "123", 0.035, pan=-0.3)
    song.drum(kick(), "X . x .", 0.3)
    song.drum(woodblock(), ". x . X", 0.12, pan=-0.4)
    song.drum(shaker(), "x X x X x X x X", 0.09, pan=0.4)
    return song.render()


CHARGE = """A4 - - E5 - - A5 - | G5 - E5 - C5 - E5 - | F5 - - C5 - - A5 - | G5 - - - D5 - B4 - |
            A4 - - E5 - - A5 - | C6 - B5 - A5 - E5 - | F5 - A5 - G5 - F5 - | E5 - - - - - . ."""
RALLY = """A5 - - - F5 - A5 - | B5 - - - G5 - B5 - | C6 - - B5 C6 - G5 - | A5 - - - E5 - . . |
           F5 - - E5 D5 - F5 - | A5 - - G5 F5 - A5 - | G#5 - - - B5 - - - | E5 - - - . . . ."""
CHARGE_CHORDS, RALLY_CHORDS = "Am C F G Am Am Dm E ", "F G C Am Dm F E E "


def battle():
    song = Song(132, (CHARGE_CHORDS + RALLY_CHORDS) * 2)
    song.melody(horn, CHARGE, 0, 0.3, shift=-12)
    song.melody(flute, RALLY, 8, 0.27, pan=0.1)
    song.melody(marimba, CHARGE, 16, 0.45, pan=-0.1)
    song.melody(horn, RALLY, 24, 0.27, shift=-12)
    song.melody(bell, RALLY, 24, 0.15, pan=0.2)
    song.accompany(bass, "0 . 0 0 . 0 0 .", 0.34)
    song.accompany(pluck, "1 2 3 2 1 2 3 2", 0.13, pan=-0.35)
    song.accompany(pad, "123", 0.03, pan=0.3)
    song.drum(kick(), "X . . x X . . .", 0.45)
    song.drum(snare(), ". . X . . . X x", 0.2, pan=0.1)
    song.drum(shaker(), "X x X x X x X x", 0.1, pan=0.4)
    song.drum(cymbal(), "X", 0.12, pan=-0.3, every=8)
    return song.render()


def rush():
    song = Song(164, CHARGE_CHORDS + RALLY_CHORDS)
    song.melody(horn, CHARGE + "|" + RALLY, 0, 0.26, shift=-12)
    song.melody(marimba, CHARGE + "|" + RALLY, 0, 0.3, pan=0.2)
    song.accompany(bass, "0 0 0 0 0 0 0 0", 0.32)
    song.accompany(pluck, "1 2 3 2 " * 4, 0.08, pan=-0.35, shift=12)
    song.drum(kick(), "X X X X", 0.45)
    song.drum(snare(), ". . X . . x X x", 0.22, pan=0.1)
    song.drum(shaker(), "X x " * 8, 0.1, pan=0.4)
    song.drum(cymbal(), "X", 0.12, pan=-0.3, every=4)
    return song.render()


TRACKS = {"music_lobby": lobby, "music_battle": battle, "music_rush": rush}
