"""Every sound effect, as name: (loudness, signal). They share the key of C major with the music."""

from instruments import (bell, boom, bubble, chime, chord, cymbal, flute, horn, marimba, pad, pluck, run, snare, sparkle,
                         thump, whoosh, woodblock)
from synth import fade, glide, hz, mix, noise, reverb, struck, swell

# In dB. The more often a sound is heard, the quieter it is.
FAINT, SOFT, PLAIN, LOUD = -30, -24, -19, -15


def series(name, loudness, signals):
    return {f"{name}_{number}": (loudness, signal) for number, signal in enumerate(signals, 1)}


def fanfare(lead_in, top, gap, hold):
    """A few quick notes, then a held chord with glitter on it."""
    peak = gap * len(lead_in.split())
    ending = mix(1.3 * chord(horn, top, hold), 0.5 * thump(130, 65, 0.4), 0.2 * cymbal(), (0.1, 0.25 * sparkle(0.07)))
    return reverb(mix(run(horn, lead_in, gap, gap * 0.7), (peak, ending)), 0.35, 1.4)


def coins(count):
    pitches = ["E7", "C7", "G7", "D7"]
    return mix(*((0.055 * index, chime(hz(pitches[index % 4])) * 0.85**index) for index in range(count)))


def crackle(low, high, count, gap):
    return mix(*((gap * index, struck(noise(low + 37 * index, high, 0.05), 0.01) * 0.85**index) for index in range(count)))


def interface():
    return {
        "logo": (PLAIN, reverb(mix(run(bell, "G5 C6 E6 G6", 0.11), 0.3 * chord(pad, "C4 G4 E5", 0.8)), 0.4, 1.4)),
        "ui_tap": (SOFT, mix(bubble(480, 0.06), 0.3 * woodblock(1300))),
        "ui_open": (SOFT, mix(0.5 * whoosh(600, 2400, 0.14), (0.04, run(marimba, "G5 C6", 0.055)))),
        "ui_close": (SOFT - 2, mix(0.5 * whoosh(2000, 500, 0.13), run(marimba, "G5 C5", 0.05))),
        "ui_tab": (SOFT - 2, mix(0.7 * whoosh(500, 1800, 0.2, 0.35), woodblock(780))),
        "ui_toggle": (SOFT - 2, mix(woodblock(700), (0.045, woodblock(1050)))),
        "ui_error": (SOFT, run(horn, "Eb4 C4", 0.11, 0.06)),
        "ui_toast": (SOFT - 2, run(chime, "G5 D6", 0.07)),
        "card_pick": (SOFT - 2, mix(whoosh(1200, 3500, 0.09), 0.6 * bubble(400))),
        "card_drop": (SOFT, mix(thump(330, 160, 0.11), 0.4 * woodblock(620))),
    }


def economy():
    rise = swell(glide(260, 1050, 0.45, wobble=0.03), 0.85)
    return {
        "purchase": (PLAIN, reverb(mix(0.6 * coins(4), (0.14, run(bell, "G5 C6", 0.09))))),
        "sell": (PLAIN - 2, reverb(mix(marimba(hz("G4")), 0.7 * coins(7)))),
        "upgrade": (PLAIN + 2, reverb(mix(0.4 * rise, run(marimba, "C5 E5 G5 C6 E6", 0.07), (0.36, chord(bell, "C6 E6 G6", 0.3))))),
        "level_up": (LOUD, fanfare("C5 E5 G5", "C5 E5 G5 C6", 0.12, 0.7)),
        "promotion": (LOUD, fanfare("G4 G4 C5 E5 D5 G5", "C4 G4 E5 C6", 0.15, 1.1)),
        "reward": (PLAIN, reverb(mix(run(bell, "E5 G5 C6 E6", 0.07), (0.25, 0.3 * sparkle())), 0.35)),
        "boost": (PLAIN, reverb(mix(rise, 0.7 * whoosh(400, 4000, 0.5, 0.8), (0.4, chord(bell, "G5 D6 G6", 0.2))))),
        "key": (PLAIN, reverb(mix(woodblock(1100), (0.06, woodblock(1500)), (0.12, run(bell, "A5 E6", 0.07))))),
        "collect_cash": (SOFT, reverb(run(chime, "G6 D7", 0.04))),
        "collect_money": (SOFT, run(chime, "B5 E6", 0.05)),
        "collect_key": (SOFT, mix(run(chime, "A6 E6 A6", 0.035), 0.4 * woodblock(1600))),
        "collect_energy": (SOFT, mix(bubble(620), (0.03, 0.6 * chime(hz("E6"))))),
        "collect_crown": (SOFT + 2, reverb(mix(bell(hz("C6")), 0.6 * marimba(hz("G5"))))),
        "collect_rainbow": (SOFT, reverb(run(chime, "C6 E6 G6 C7", 0.03))),
        "collect_card": (SOFT, mix(0.6 * whoosh(3000, 1200, 0.06), (0.04, marimba(hz("E5"))))),
    }


def chests():
    landing = mix(thump(190, 60, 0.3), 0.5 * woodblock(330), (0.14, 0.4 * thump(210, 90, 0.15)))
    lid = mix(woodblock(420), 0.6 * thump(220, 110, 0.12), 0.7 * whoosh(500, 3800, 0.3, 0.7))
    shimmer = run(bell, "C5 E5 G5 B5 D6 E6 G6 B6", 0.06)
    return {
        "chest_start": (PLAIN + 2, reverb(mix(landing, (0.1, 0.25 * run(bell, "G5 A5 D6", 0.09))))),
        "chest_open": (PLAIN, reverb(mix(lid, (0.2, 0.7 * chord(bell, "G5 C6 E6", 0.1))))),
        "card_new": (PLAIN + 2, reverb(mix(run(bell, "G5 C6 E6 G6 C7", 0.075), 0.4 * chord(pad, "C5 E5 G5", 0.6)), 0.35)),
        "card_legend": (LOUD, mix(0.5 * shimmer, 0.5 * whoosh(300, 5000, 0.6, 0.9), (0.4, fanfare("G4 B4", "C4 G4 E5 D6", 0.1, 1.3)))),
    }


def clear(note):
    return reverb(mix(marimba(hz(note)), 0.5 * bubble(hz(note) / 2), (0.045, 0.4 * chime(hz(note, 12)))), 0.2, 0.6)


def puzzle():
    scatter = run(marimba, "E5 C5 G5 D5 A5 E5 C6 G5 D6", 0.055)
    return {
        "swap": (FAINT + 2, mix(whoosh(700, 2000, 0.11), 0.4 * bubble(350))),
        "swap_wrong": (SOFT, mix(thump(330, 250, 0.1), (0.09, thump(260, 180, 0.14)))),
        "clear": (PLAIN - 1, clear("E5")),
        "clear_fragile": (SOFT - 1, mix(crackle(900, 3500, 4, 0.028), 0.7 * woodblock(480))),
        "special_made": (PLAIN - 2, reverb(mix(run(chime, "G5 C6 E6 G6", 0.04), 0.3 * whoosh(1000, 5000, 0.2)))),
        "bomb": (PLAIN + 1, reverb(boom(0.55), 0.15)),
        "rainbow": (PLAIN, reverb(mix(run(bell, "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6", 0.04), 0.6 * whoosh(800, 6000, 0.55)), 0.35)),
        "shuffle": (PLAIN - 3, mix(scatter, whoosh(400, 2200, 0.6))),
        "blitz": (LOUD, mix(whoosh(250, 4500, 0.4, 0.9), (0.12, fanfare("E5 G5 A5", "A4 E5 C6", 0.08, 0.4)))),
        "spirit": (FAINT - 1, mix(bubble(900, 0.05), 0.5 * chime(hz("A6")))),
    }


def match():
    march = mix(*((0.09 * index, snare() * (0.4 + 0.15 * index)) for index in range(4)))
    sigh = mix(run(flute, "E5 D5 C5 B4", 0.32, 0.28), (1.28, chord(flute, "A3 E4 A4", 0.9)), 0.25 * chord(pad, "F3 A3 D4", 1.2))
    stars = [mix(chord(bell, notes, 0.2), 0.6 * thump(260, 130, 0.12)) for notes in ["C5 G5 C6", "E5 C6 E6", "G5 E6 G6"]]
    return {
        "battle_search": (SOFT - 2, reverb(run(marimba, "G5 G5", 0.16), 0.5)),
        "match_found": (PLAIN, reverb(mix(run(horn, "G4 C5 G5", 0.09), (0.18, 0.6 * bell(hz("G6")))))),
        "battle_start": (PLAIN + 2, reverb(mix(march, (0.36, mix(chord(horn, "A3 E4 A4", 0.35), thump(150, 55, 0.3)))))),
        **series("loading", SOFT, (marimba(hz(note)) for note in "C5 D5 E5 G5 A5".split())),
        "beep": (PLAIN - 1, mix(flute(hz("A5"), 0.07), 0.5 * woodblock(880))),
        "fight": (LOUD, fanfare("E4 E4", "A3 E4 A4 E5", 0.13, 0.5)),
        "overtime": (LOUD, reverb(mix(run(horn, "A4 E5 A4 E5 A4", 0.14), (0.7, chord(horn, "A4 E5 A5", 0.5)), 0.6 * march))),
        "finish": (LOUD, reverb(mix(chord(bell, "A3 E4 A4 E5", 0.6), 0.7 * thump(140, 50, 0.6), 0.3 * cymbal(1.6)), 0.5, 1.8)),
        "win": (LOUD, fanfare("G4 C5 E5 G5 E5 G5 A5 B5", "C4 G4 E5 G5 C6", 0.15, 1.5)),
        "lose": (PLAIN, reverb(sigh, 0.35, 1.4)),
        **series("star", PLAIN + 1, map(reverb, stars)),
        "crown": (PLAIN + 2, reverb(mix(run(bell, "G5 C6 G6", 0.08), 0.7 * chord(horn, "C4 G4 E5", 0.3)))),
    }


def hit(pitch):
    return mix(thump(pitch, pitch * 0.4, 0.1), 0.8 * struck(noise(pitch * 2, 3200, 0.08), 0.018))


def death(pitch):
    return mix(struck(glide(pitch, pitch * 0.35, 0.28, 0.04, 22), 0.12), 0.6 * whoosh(1500, 350, 0.3, 0.2))


def combat():
    bubbles = mix(*((0.05 * index, bubble(pitch)) for index, pitch in enumerate([260, 390, 300, 470])))
    return {
        "summon": (PLAIN - 2, reverb(mix(whoosh(400, 3000, 0.2, 0.8), (0.1, run(pluck, "A4 E5 A5", 0.05))))),
        "gauge_full": (SOFT, reverb(run(chime, "E6 A6", 0.06))),
        "gauge_not_full": (SOFT - 2, mix(woodblock(300), (0.08, woodblock(260)))),
        "unit_appear": (SOFT - 1, mix(bubble(220, 0.12), 0.5 * whoosh(1800, 600, 0.18, 0.2))),
        **series("step", FAINT - 8, [thump(210, 110, 0.05), thump(180, 100, 0.055)]),
        **series("swing", FAINT, [whoosh(2400, 700, 0.15, 0.35), whoosh(1800, 500, 0.18, 0.4)]),
        "shot_arrow": (FAINT + 1, mix(0.5 * struck(pluck(hz("A3")), 0.04), whoosh(3500, 1600, 0.16, 0.2))),
        "shot_magic": (FAINT + 1, mix(struck(glide(600, 1500, 0.2, 0.08, 30), 0.08), 0.4 * whoosh(1500, 4000, 0.2))),
        "shot_cannon": (SOFT - 1, boom(0.25)),
        **series("hit", SOFT - 3, map(hit, [300, 360, 430])),
        "hit_fire": (SOFT - 2, mix(whoosh(1500, 350, 0.32, 0.12), 0.5 * crackle(2000, 6000, 5, 0.045))),
        "hit_cold": (SOFT - 3, mix(run(chime, "E7 B6 G7", 0.025), 0.6 * crackle(3000, 8000, 3, 0.03))),
        "hit_poison": (SOFT - 3, bubbles),
        "hit_light": (SOFT - 3, mix(chord(chime, "A6 E7", 0.1), 0.6 * thump(2400, 700, 0.1))),
        "hit_dark": (SOFT - 2, mix(struck(glide(330, 130, 0.3, 0.12, 28), 0.12), 0.5 * whoosh(700, 200, 0.3, 0.2))),
        "explosion": (SOFT + 2, boom(0.45)),
        "heal": (SOFT - 2, reverb(run(flute, "E5 A5 E6", 0.06, 0.05), 0.45)),
        **series("death", SOFT - 2, map(death, [620, 480])),
        "tower_gas": (PLAIN - 1, mix(0.7 * boom(0.4), 0.5 * fade(struck(noise(2000, 6000, 0.9), 0.3), 0.08))),
        "tower_smoke": (PLAIN + 1, mix(boom(0.7), (0.1, 0.7 * crackle(300, 1800, 7, 0.07)))),
        "tower_fall": (LOUD, reverb(mix(boom(1.0), (0.3, 0.8 * boom(1.5)), (0.2, crackle(250, 1600, 14, 0.085))), 0.3)),
    }


def all_effects():
    return interface() | economy() | chests() | puzzle() | match() | combat()
