"""What stands round a battlefield. Each solid piece is made for a theme of maps.py; the flat ones fill the sky."""

import math

import numpy as np

from kit.figures import flame
from kit.palette import *
from kit.shapes import *


def _shadow(theme, radius):
    return oval(radius, radius, theme.verge.shade(0.82)).turn(x=-90).at(y=0.02)


def _tree(theme, light, dark):
    clumps = [(0, 1.75, 0, 0.8), (0.55, 1.3, 0.15, 0.55), (-0.5, 1.35, -0.1, 0.58)]
    crown = join(ball(size, light, 6).at(x, y, z) for x, y, z, size in clumps).faceted().fade(dark, 2.1, 0.8)
    return _shadow(theme, 0.9) + rod((0, 0, 0), (0, 1.2, 0), 0.22, BARK, 0.15) + crown


def oak(theme):
    return _tree(theme, LEAF.shade(1.1), PINE)


def blossom(theme):
    return _tree(theme, paint("ffc4dc"), PINK)


def pine(theme, tips=LEAF):
    tiers = join(cone(0.9 - 0.2 * i, 1.1, PINE, 7).fade(tips, 0.05, 0.8).at(y=0.45 + 0.6 * i) for i in range(3))
    return _shadow(theme, 0.9) + rod((0, 0, 0), (0, 0.6, 0), 0.18, BARK) + tiers.faceted()


def snowy_pine(theme):
    return pine(theme, WHITE)


def bush(_):
    return (dome(0.5, LEAF, 6) + dome(0.36, LEAF, 6).at(0.5, 0, 0.1)).faceted().fade(PINE, 0.45, -0.1)


def flowers(_):
    def bloom(petals, x, z):
        head = oval(0.16, 0.16, petals, 5) + oval(0.06, 0.06, ORANGE, 5).at(z=0.01)
        return (head.turn(x=-90).at(y=0.22) + spike((0, 0, 0), (0.15, 0.2, 0.1), 0.07, PINE)).at(x, 0, z)

    return bloom(WHITE, 0, 0) + bloom(YELLOW, 0.45, 0.2) + bloom(PINK, -0.1, 0.45)


def boulder(theme):
    return (dome(0.48, theme.rock, 5).turn(z=8) + dome(0.26, theme.rock.shade(1.15), 5).at(0.5, 0, 0.25)).faceted()


def snowdrift(_):
    return (dome(0.6, WHITE, 7) + dome(0.4, WHITE, 7).at(0.6, 0, 0.2)).scale(1, 0.6, 1).fade(ICE, 0.25, -0.15)


def _cluster(paint, tips):
    prism = lathe([(0.26, -0.1), (0.36, 1.5), (0, 2.1)], paint, 5).faceted().fade(tips, 0.3, 2.1)
    return prism + prism.scale(0.62).turn(z=24).at(x=-0.3) + prism.scale(0.48).turn(z=-30).at(0.3, 0, 0.15)


def ice_spire(theme):
    return _shadow(theme, 0.7) + _cluster(AZURE, WHITE)


def ice_shards(_):
    return _cluster(AZURE, WHITE).scale(0.4)


def embers(_):
    return _cluster(glow("e83a2a"), EMBER).scale(0.36)


def basalt(theme):
    columns = [(0, 0, 2.2), (0.6, 0.2, 1.4), (-0.5, 0.35, 0.9)]
    return (
        join(drum(0.42, height, theme.rock, 6).at(x, 0, z) for x, z, height in columns)
        .faceted()
        .fade(paint("a8788a"), 0.3, 2.6)
    )


def dead_tree(theme):
    boughs = [
        ((0, 0, 0), (0.1, 2.3, 0), 0.26),
        ((0, 0.8, 0), (0.85, 1.8, 0.1), 0.14),
        ((0, 1.1, 0), (-0.7, 2.0, -0.2), 0.12),
    ]
    return _shadow(theme, 0.6) + join(spike(start, end, radius, COAL) for start, end, radius in boughs)


def brazier(theme):
    stand = lathe([(0.45, 0), (0.25, 0.3), (0.25, 1.0), (0.55, 1.35), (0, 1.35)], theme.rock.shade(1.3), 6)
    return stand.faceted() + flame(0.38).at(y=1.6)


def lava_pool(theme):
    lava = oval(0.6, 0.6, theme.water, 7) + oval(0.3, 0.3, EMBER, 6).at(0.1, 0, 0.01)
    return (lava.turn(x=-90).at(y=0.04) + ring(0.62, 0.1, theme.rock, 7).faceted()).scale(1.2, 1, 0.8)


def _hump(width, height, paint):
    return decal([(width * math.cos(a), height * math.sin(a)) for a in np.linspace(0, math.pi, 11)], paint)


def cloud(paint):
    return (
        _hump(1.1, 0.95, paint) + _hump(0.9, 0.55, paint).at(1.2, 0, 0.02) + _hump(0.8, 0.5, paint).at(-1.15, 0, 0.02)
    )


def hill(paint):
    return _hump(4, 3.2, paint).fade(paint.mix(WHITE, 0.25), 3.2, 0)


def mountain(paint):
    snow = decal([(0, 4.2), (-1.05, 3.0), (-0.4, 3.25), (0.05, 2.8), (0.5, 3.25), (1.05, 3.0)], SHINE).at(z=0.05)
    return (
        decal([(-3.7, 0), (0.6, 0), (0, 4.2)], paint) + decal([(0.6, 0), (3.7, 0), (0, 4.2)], paint.shade(0.88)) + snow
    )


def volcano(paint):
    lava = decal(
        [(0, 3.7), (-0.6, 3.7), (-0.8, 3.1), (-0.3, 3.3), (0, 2.3), (0.3, 3.3), (0.75, 3.2), (0.6, 3.7)], FLAME
    )
    return decal([(-3.8, 0), (3.8, 0), (0.6, 3.7), (-0.6, 3.7)], paint) + lava.at(z=0.05)
