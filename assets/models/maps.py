"""The battlefields, and a small diorama of each. The camera looks at them from +z, so scenery keeps to the back."""

import random
from typing import Callable, NamedTuple

import numpy as np

import scenery
import towers
from kit import trim
from kit.model import Model
from kit.palette import *
from kit.shapes import *

FIELD_X, FIELD_Z = 10, 4.5
TOWER_X = 8
GROUND_X, GROUND_BACK, GROUND_FRONT = 24, -7.5, 16
SKY_Z = -14
SCENERY_DETAIL = 0.6
# The corners of the space that the battle's camera moves in.
CAMERA_REACH = [(x, y, z) for x in (-6, 6) for y in (10, 31) for z in (12, 26)]


class Theme(NamedTuple):
    field: Paint
    verge: Paint
    road: Paint
    rock: Paint
    water: Paint
    sky: tuple  # From the horizon up.
    ranges: tuple  # From the nearest back.
    cloud: Paint
    peaks: Callable
    tall: list
    low: list


THEMES = {
    "meadow": Theme(
        paint("8fd653"),
        paint("63b847"),
        paint("ecd394"),
        STONE,
        glow("56c8f5"),
        (glow("d8f4ff"), glow("4aa8f5")),
        (glow("6cc484"), glow("8fcdd0")),
        glow("ffffff"),
        scenery.hill,
        [scenery.oak, scenery.oak, scenery.pine, scenery.blossom],
        [scenery.bush, scenery.flowers, scenery.flowers, scenery.boulder],
    ),
    "glacier": Theme(
        paint("9fd0f0"),
        paint("e2eefc"),
        paint("d4ecfa"),
        paint("8ea6cf"),
        glow("3f9be6"),
        (glow("ffe0ee"), glow("6a7fe0")),
        (glow("8fb4ea"), glow("b4bff2")),
        glow("fff4fb"),
        scenery.mountain,
        [scenery.snowy_pine, scenery.snowy_pine, scenery.ice_spire],
        [scenery.snowdrift, scenery.ice_shards, scenery.boulder],
    ),
    "volcano": Theme(
        paint("96706c"),
        paint("5f4658"),
        paint("c99a78"),
        paint("54445e"),
        glow("ff8a1e"),
        (glow("ffb45a"), glow("7a2a62")),
        (glow("5a2c50"), glow("9a4458")),
        glow("d8706a"),
        scenery.volcano,
        [scenery.basalt, scenery.dead_tree, scenery.basalt, scenery.brazier],
        [scenery.lava_pool, scenery.boulder, scenery.embers],
    ),
}


def _patch(left, right, back, front, paint, y=0):
    return mesh([(left, y, front), (right, y, front), (right, y, back), (left, y, back)], [range(4)], paint)


def _tiles(theme, columns, rows, size, chance):
    """A chequered lawn with a paved road along its middle row."""

    def tile(column, row):
        ground = theme.road if row == rows // 2 else theme.field
        shade = (0.95 if (column + row) % 2 else 1) + chance.uniform(-0.012, 0.012)
        x, z = (column - columns / 2) * size[0], (row - rows / 2) * size[1]
        return _patch(x, x + size[0], z, z + size[1], ground.shade(shade))

    return join(tile(column, row) for column in range(columns) for row in range(rows))


def _verges(theme):
    """The ground round the field, laid edge to edge so that no pixel is drawn twice."""
    stream = (-6.0, -5.2)
    return join(
        [
            _patch(FIELD_X, GROUND_X, -FIELD_Z, FIELD_Z, theme.verge).paired(),
            _patch(-GROUND_X, GROUND_X, FIELD_Z, GROUND_FRONT, theme.verge),
            _patch(-GROUND_X, GROUND_X, stream[1], -FIELD_Z, theme.verge),
            _patch(-GROUND_X, GROUND_X, *stream, theme.water),
            _patch(-GROUND_X, GROUND_X, GROUND_BACK, stream[0], theme.verge),
        ]
    )


def _kerb(theme, chance):
    def stone(x, z):
        rock = theme.rock.shade(chance.uniform(0.95, 1.15))
        return box(chance.uniform(0.9, 1.15), 0.22, 0.36, rock).turn(y=chance.uniform(-5, 5)).at(x, 0.06, z)

    return join(stone(x, side * (FIELD_Z + 0.15)) for x in np.linspace(-FIELD_X, FIELD_X, 17) for side in (-1, 1))


def _scatter(makers, places, theme, chance, sizes=(0.8, 1.15)):
    def plant(x, z):
        shape = trim.without_buried(chance.choice(makers)(theme))
        shape = shape.turn(y=chance.uniform(0, 360)).scale(chance.uniform(*sizes))
        return shape.at(x + chance.uniform(-0.35, 0.35), 0, z + chance.uniform(-0.25, 0.25))

    return join(plant(x, z) for x, z in places)


def _sky(theme, chance):
    """Flat, unlit layers that stand behind the far edge of the ground."""
    horizon, zenith = theme.sky
    wide = GROUND_X * 1.6
    shape = decal([(-wide, -9), (wide, -9), (wide, -2), (-wide, -2)], horizon)
    shape += decal([(-wide, -2), (wide, -2), (wide, 5), (-wide, 5)], horizon).fade(zenith, -2, 5)
    shape += decal([(-wide, 5), (wide, 5), (wide, 24), (-wide, 24)], zenith)
    for x in np.linspace(-24, 24, 8):
        shape += (
            scenery.cloud(theme.cloud)
            .scale(chance.uniform(0.7, 1.2))
            .at(x + chance.uniform(-2, 2), chance.uniform(0.8, 4), 0.2)
        )
    for layer, (paint, step) in enumerate(zip(reversed(theme.ranges), (7, 5))):
        for i, x in enumerate(np.arange(-28, 29, step)):
            peak = theme.peaks(paint.shade(chance.uniform(0.95, 1.05))).scale(chance.uniform(0.85, 1.15) * step / 5)
            shape += peak.at(x + chance.uniform(-1, 1), -4.6, 0.5 + layer + i % 3 * 0.2)
    return shape.at(z=SKY_Z)


def battlefield(theme):
    chance = random.Random(7)
    pad = drum(1.75, 0.05, theme.rock.shade(1.1), 12).at(x=TOWER_X).paired()
    ground = (
        _tiles(theme, 14, 7, (2 * FIELD_X / 14, 2 * FIELD_Z / 7), chance) + _verges(theme) + pad + _kerb(theme, chance)
    )

    back = [(x, -6.9) for x in np.arange(-17, 18, 1.7) if abs(x) > 4.5 or chance.random() < 0.3]
    flanks = [
        (side * x, z) for side in (-1, 1) for x, z in [(11.6, -3.4), (12.2, -0.6), (11.8, 2.4), (14, -2), (14.2, 1.5)]
    ]
    fringe = [(x, z) for z, step in [(-6.5, 2.3), (5.6, 1.9), (7.4, 2.7), (9.5, 3.1)] for x in np.arange(-13, 14, step)]
    plants = _scatter(theme.tall, back + flanks, theme, chance) + _scatter(theme.low, fringe, theme, chance)
    # Near things come first, so that what they cover is never shaded.
    return Model(trim.seen_from(plants + ground, CAMERA_REACH) + _sky(theme, chance))


def _toy_tower(colour):
    """Both sides stand in one model, so their colours are painted on."""
    whole = join(part.shape for part in towers.MODELS["ballista1"].parts.values())
    return Shape(
        s._replace(material="plain", colours=s.colours * colour.rgb) if s.material == "team" else s
        for s in whole.surfaces
    )


def diorama(theme):
    """A floating island about seven units wide."""
    chance = random.Random(3)
    turf = lathe([(3.3, -0.45), (3.6, -0.3), (3.55, -0.02), (0, -0.02)], theme.verge, 12).faceted()
    crag = (
        lathe([(0, -2.3), (1.5, -1.8), (2.8, -1.1), (3.35, -0.42)], theme.rock.mix(WOOD, 0.5).shade(1.25), 9)
        .faceted()
        .fade(VIOLET, -0.6, -4)
    )
    pond = oval(0.9, 0.42, theme.water, 10).turn(x=-90).at(0.4, 0, 2.0)
    keeps = _toy_tower(AZURE).scale(0.55).turn(y=60).at(x=-2.1) + _toy_tower(RED).scale(0.55).turn(y=-60).at(x=2.1)
    plants = _scatter(theme.tall, [(-1.7, -1.9), (-0.6, -2.3), (0.6, -2.1), (1.7, -1.9)], theme, chance, (0.7, 0.95))
    plants += _scatter(theme.low, [(-2.2, 1.7), (-1.2, 2.1), (2.0, 1.8)], theme, chance, (0.65, 0.8))
    return Model((turf + crag).scale(1, 1, 0.85) + _tiles(theme, 7, 3, (0.8, 0.8), chance) + pond + keeps + plants)


# The battle's scenery stands far off and small, behind a hundred units that the renderer pays for too.
with detail(SCENERY_DETAIL):
    FIELDS = {name: battlefield(theme) for name, theme in THEMES.items()}
DIORAMAS = {f"arena_{name}": diorama(theme) for name, theme in THEMES.items()}
