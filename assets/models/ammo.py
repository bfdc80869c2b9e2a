"""Projectiles, which fly towards +z."""

from kit.figures import flame
from kit.model import Model
from kit.palette import *
from kit.shapes import *


def _arrow(feathers):
    fletching = blade([(0, -0.3), (-0.13, -0.5), (0, -0.44), (0.13, -0.5)], 0.03, feathers)
    return (
        rod((0, -0.45, 0), (0, 0.25, 0), 0.035, CREAM)
        + cone(0.1, 0.25, STEEL, 4).at(y=0.2)
        + fletching
        + fletching.turn(y=90)
    ).turn(x=90)


SHAPES = {
    "arrow": _arrow(LEAF),
    "bolt": _arrow(RED).scale(1.6),
    "fireball": flame(0.28).turn(x=-90),
    "bomb": ball(0.3, COAL) + star(0.2, EMBER).at(y=0.4),
    "snowball": ball(0.24, WHITE).fade(ICE, 0.1, -0.3),
    "icicle": gem(0.13, 0.8, FROST).turn(x=90),
    "sting": gem(0.08, 0.5, VENOM).turn(x=90),
    "spark": star(0.3, HOLY, 4, 0.4) + star(0.3, EMBER, 4, 0.4).turn(y=90),
    "cannonball": ball(0.26, COAL).fade(IRON, 0, 0.3),
    "shuriken": star(0.3, STEEL, 4, 0.35).turn(x=90),
    "orb": ball(0.26, HEX).fade(NIGHT, 0.2, -0.4),
}

MODELS = {name: Model(shape) for name, shape in SHAPES.items()}
