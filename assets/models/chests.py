"""The treasure chests, which burst open once for each reward."""

import math

import numpy as np

from kit.model import REST, Clip, Model, pose
from kit.palette import *
from kit.shapes import *

WIDTH, HEIGHT, DEPTH = 1.6, 0.8, 1.1
RAINBOW = [RED, ORANGE, YELLOW, LEAF, AZURE, VIOLET]


def _vault(width, radius, paint):
    """Half a barrel that lies along x, open below."""
    arc = [(radius * math.sin(a) * 0.85, radius * math.cos(a)) for a in np.linspace(0, math.pi, 7)]
    points = [(x, y, z) for x in (-width / 2, width / 2) for y, z in arc]
    staves = [(i, i + 7, i + 8, i + 1) for i in range(6)]
    return mesh(points, staves + [range(7), range(13, 6, -1)], paint).faceted()


def _hoard():
    well = box(WIDTH - 0.16, 0.02, DEPTH - 0.16, INK)
    heap = dome(0.46, GOLD, 9).scale(1.5, 0.55, 0.98).faceted()
    places = [
        (-0.45, 0.17, 0.15, 25),
        (0, 0.25, 0.1, -15),
        (0.4, 0.18, 0.2, -30),
        (-0.15, 0.14, 0.34, 10),
        (0.2, 0.23, -0.12, 20),
    ]
    return well + heap + join(drum(0.11, 0.04, YELLOW).turn(x=25, z=tilt).at(x, y, z) for x, y, z, tilt in places)


def _box(planks, metal):
    boards = join(
        box(WIDTH, HEIGHT / 3, DEPTH, planks.shade(0.8 + 0.1 * i), 0.025).at(y=HEIGHT * (i + 0.5) / 3) for i in range(3)
    )
    post = box(0.24, HEIGHT, 0.24, metal, 0.04).at(y=HEIGHT / 2) + box(0.32, 0.2, 0.32, metal, 0.05).at(y=0.1)
    posts = join(post.at(WIDTH / 2 - 0.07, 0, side * (DEPTH / 2 - 0.07)) for side in (-1, 1)).paired()
    rim = box(WIDTH + 0.14, 0.14, DEPTH + 0.14, metal, 0.03).at(y=HEIGHT - 0.05)
    return (
        boards
        + posts
        + rim
        + _hoard().at(y=HEIGHT + 0.03)
        + ring(0.16, 0.035, metal).turn(z=90).at(WIDTH / 2 + 0.04, 0.42, 0).paired()
    )


def _lid(stripes, metal, jewel):
    step = WIDTH / len(stripes)
    top = join(_vault(step, DEPTH / 2, stripe).at(x=(i + 0.5) * step - WIDTH / 2) for i, stripe in enumerate(stripes))
    hoops = _vault(0.24, DEPTH / 2 + 0.07, metal).at(x=WIDTH / 2 - 0.07).paired()
    rim = box(WIDTH + 0.14, 0.12, DEPTH + 0.14, metal.shade(1.08), 0.03).at(y=0.07)
    keyhole = oval(0.065, 0.065, INK) + decal([(-0.055, -0.16), (0.055, -0.16), (0, 0.02)], INK)
    clasp = box(0.44, 0.5, 0.14, metal.shade(1.1), 0.06) + (
        gem(0.17, 0.25, jewel, 6).turn(x=90) if jewel else keyhole.at(y=0.04)
    ).at(z=0.075)
    lining = box(WIDTH - 0.16, 0.08, DEPTH - 0.16, stripes[0].shade(0.65)).at(y=0.02)
    return (top + hoops).at(y=0.04) + rim + lining + clasp.at(0, -0.02, DEPTH / 2 + 0.1)


def chest(planks, metal, jewel=None, crest=Shape(), stripes=None):
    lid = _lid(stripes or [planks, planks.shade(1.1), planks], metal, jewel) + crest.at(y=0.45)
    model = Model(_box(planks, metal)).part("Lid", lid.at(y=HEIGHT), (0, HEIGHT, -DEPTH / 2), "Body")
    model.point("EffectPoint", (0, HEIGHT, 0))
    model.clips["Closed"] = Clip([0, 0.8, 1.6], {"Body": [REST, pose(squash=0.03), REST], "Lid": [REST] * 3}, loop=True)
    model.clips["Open"] = Clip(
        [0, 0.12, 0.26, 0.42, 0.6],
        {
            "Body": [REST, pose(squash=0.25), pose(up=0.35, squash=-0.18), pose(squash=0.1), REST],
            "Lid": [REST, REST, pose(-125), pose(-95), pose(-108)],
        },
        events=[(0.16, "OnEffectStart"), (0.55, "OnEffectEnd")],
    )
    return model


def _crown():
    point = spike((0, 0.15, 0.3), (0, 0.52, 0.4), 0.15, GOLD) + ball(0.06, WHITE).at(0, 0.52, 0.4)
    return drum(0.36, 0.2, GOLD, 10, 0.39) + point.around(5) + dome(0.3, RED).at(y=0.18)


def _wings():
    feathers = [(0, -0.25), (0.35, -0.25), (0.38, -0.08), (0.6, 0), (0.55, 0.14), (0.72, 0.45), (0.25, 0.3), (0, 0.1)]
    return blade(feathers, 0.18, WHITE).at(0.8, -0.3, 0.1).paired()


MODELS = {
    "chest_wood": chest(WOOD, IRON),
    "chest_silver": chest(paint("5b86c8"), STEEL),
    "chest_gold": chest(paint("e2822a"), GOLD, RED),
    "chest_magic": chest(
        VIOLET, STEEL, PINK, gem(0.2, 0.7, PINK).at(y=0.12) + gem(0.13, 0.45, ICE).turn(z=-25).at(0.3, 0.06, 0).paired()
    ),
    "chest_legend": chest(paint("22b8b0"), GOLD, WHITE, _wings() + star(0.36, GOLD).at(y=0.26)),
    "chest_crown": chest(paint("3566dc"), GOLD, RED, _crown()),
    "chest_rainbow": chest(PINK, WHITE, AZURE, star(0.3, YELLOW).at(y=0.22), RAINBOW),
}
