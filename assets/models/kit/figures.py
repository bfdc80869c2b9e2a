"""The bodies, faces and gear that units are put together from. A figure's left is +x."""

import numpy as np

from kit import trim
from kit.model import ORIGIN, Model
from kit.palette import *
from kit.shapes import *

FLYING_HEIGHT = 2.0


def on_ball(mark, radius, yaw=0, pitch=0):
    """Lays a flat mark on a ball at the origin, so many degrees to the left and up."""
    return mark.at(z=radius).turn(x=-pitch, y=yaw)


def eye(size, iris=INK, white=None):
    pupil = oval(size * 0.72, size, iris).at(z=0.012)
    glint = oval(size * 0.3, size * 0.32, SHINE, 5).at(-size * 0.15, size * 0.4, 0.022)
    return (oval(size * 1.15, size * 1.35, white) if white else Shape()) + pupil + glint


def glare(size, paint):
    """A slanted eye without a pupil."""
    return decal([(-size, -size * 0.5), (size * 0.2, -size * 0.8), (size, -size * 0.1), (size, size * 0.9)], paint)


def brow(size, paint=INK):
    return decal([(-size, -size * 0.55), (size, size * 0.2), (size, size * 0.65), (-size, 0)], paint).at(z=0.03)


def smile(size, paint=INK):
    return decal(
        [(-size, 0), (-size * 0.6, -size * 0.6), (0, -size * 0.8), (size * 0.6, -size * 0.6), (size, 0)], paint
    )


def fangs(size):
    return decal([(size * 0.25, 0), (size * 0.5, -size * 0.55), (size * 0.8, 0)], SHINE).at(z=0.01).paired()


def face(radius, mood="happy", white=None, pitch=-2, mouth=True):
    """Eyes and a mouth for a ball at the origin. The mood is "happy" or "fierce"."""
    size = radius * 0.2
    side = on_ball(eye(size, white=white), radius * 0.985, 25, pitch)
    if mood == "fierce":
        side += on_ball(brow(size * 1.25), radius, 24, pitch + 14)
        lips = smile(size * 1.5) + fangs(size * 1.5)
    else:
        side += on_ball(oval(size * 0.75, size * 0.45, BLUSH, 6), radius * 0.985, 42, pitch - 19)
        lips = smile(size * 0.8)
    return side.paired() + (on_ball(lips, radius, 0, pitch - 21) if mouth else Shape())


def tunic(radius, bottom, top, paint):
    return lathe(
        [(radius * 0.7, bottom - 0.04), (radius, bottom), (radius * 0.92, (bottom + top) / 2), (radius * 0.6, top)],
        paint,
    )


def boot(x, hip, paint, size=0.15):
    foot = dome(size, paint, 6).scale(1, 1.2, 1.45).at(x, 0, size * 0.35)
    return rod((x, 0.05, 0), (x, hip + 0.05, 0), size * 0.6, paint) + foot


def scarf(radius, y):
    tail = blade([(0, 0.05), (0.1, -0.12), (0.55, -0.22), (0.45, -0.02), (0.55, 0.14)], 0.08, TEAM)
    return (ring(radius, 0.1, TEAM) + tail.turn(y=75).at(0.05, 0, -radius)).at(y=y)


def cape(width, top, length):
    cloth = blade(
        [(-width, -length), (0, -length * 1.08), (width, -length), (width * 0.55, 0), (-width * 0.55, 0)], 0.16, TEAM
    )
    return cloth.turn(x=24).at(0, top, -0.2)


def bat_wing(span, paint):
    outline = [(0, -0.15), (0.25, -0.32), (0.42, -0.14), (0.64, -0.26), (0.74, -0.02), (1, 0), (0.55, 0.45), (0, 0.14)]
    return blade(outline, 0.1, paint).scale(span)


def feather_wing(span, paint):
    outline = [(0, -0.2), (0.4, -0.34), (0.48, -0.18), (0.76, -0.18), (0.74, 0), (1, 0.16), (0.6, 0.34), (0, 0.2)]
    return blade(outline, 0.16, paint).scale(span)


def flame(size, outer=FLAME, inner=EMBER):
    return teardrop(size, size * 2.4, outer).fade(inner, size * 1.4, -size)


# Gear is modelled upright with its grip at the origin.


def sword(length, paint=STEEL, guard=GOLD):
    width = length * 0.13
    edge = blade(
        [(-width * 0.8, 0), (width * 0.8, 0), (width, length * 0.78), (0, length), (-width, length * 0.78)], 0.1, paint
    )
    return (edge.at(y=0.12) + box(width * 3.4, 0.08, 0.11, guard).at(y=0.12)).turn(y=-50)


def pole(length, paint=WOOD):
    return rod((0, -length * 0.35, 0), (0, length, 0), 0.045, paint, sides=4)


def shield(radius):
    boss = lathe([(0, -0.02), (radius, 0), (radius * 0.8, 0.07)], GOLD) + lathe([(radius * 0.8, 0.07), (0, 0.13)], TEAM)
    return boss.turn(x=90) + star(radius * 0.42, GOLD, 4).at(z=0.13)


class Figure(Model):
    """A model with the parts that the shared clips move."""

    def __init__(self, body, centre=0):
        super().__init__()
        self.part("Body", body, (0, centre, 0))

    def part(self, name, shape, pivot=ORIGIN, parent=None):
        return super().part(name, trim.without_buried(shape), pivot, parent)

    def head(self, shape, y, neck, z=0):
        return self.part("Head", shape.at(0, y, z), (0, neck, z), "Body")

    def legs(self, left, hip):
        return self._pair("Leg", left, left.flipped(), (0, hip, 0))

    def wings(self, left, root):
        left = left.turn(y=22, z=12).at(*root)
        return self._pair("Wing", left, left.flipped(), root)

    def arms(self, shoulder, hand, sleeve, skin, size=0.12, right=Shape(), left=Shape()):
        """`shoulder` and `hand` are those of the left arm; `right` and `left` are what the hands hold."""
        arm = rod(shoulder, hand, size * 0.8, sleeve) + ball(size, skin, 5 if size < 0.2 else 7).at(*hand)
        return self._pair(
            "Arm", arm + left.at(*hand), arm.flipped() + right.at(*np.multiply(hand, (-1, 1, 1))), shoulder
        )

    def muzzle(self, *position):
        return self.point("SpawnPoint", position)

    def _pair(self, name, left, right, pivot):
        self.part(name + "L", left, pivot, "Body")
        return self.part(name + "R", right, (-pivot[0], *pivot[1:]), "Body")
