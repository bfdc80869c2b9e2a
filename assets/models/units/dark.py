"""The units of the element Dark."""

from kit.figures import *
from kit.motions import *


def _skull(radius, gleam):
    socket = oval(radius * 0.27, radius * 0.3, INK) + oval(radius * 0.11, radius * 0.12, gleam, 5).at(z=0.012)
    nose = decal([(-0.04, -0.04), (0.04, -0.04), (0, 0.04)], INK)
    gaps = join(box(0.02, radius * 0.3, 0.01, INK).at(x * radius, 0, radius * 0.4) for x in (-0.2, 0, 0.2))
    jaw = (box(radius, radius * 0.5, radius * 0.8, BONE, 0.04) + gaps).at(0, -radius * 0.78, radius * 0.38)
    return (
        ball(radius, BONE, 10) + on_ball(socket, radius * 0.98, 25, -4).paired() + on_ball(nose, radius, 0, -25) + jaw
    )


def skeleton():
    ribs = (
        rod((0, 0.25, 0), (0, 0.7, 0), 0.05, BONE)
        + ring(0.15, 0.04, BONE, 6).at(y=0.52)
        + lathe([(0.24, 0.2), (0.13, 0.42)], TEAM)
    )
    bandana = dome(0.37, TEAM, 10, 18).turn(x=-12) + scarf(0.1, 0.12).at(z=-0.22)

    figure = Figure(ribs).head(_skull(0.35, HEX) + bandana, 0.96, 0.65).legs(boot(0.11, 0.25, BONE, 0.09), 0.28)
    figure.arms((0.13, 0.58, 0), (0.38, 0.44, 0.15), BONE, BONE, 0.07, right=sword(0.6, STEEL, BARK).turn(x=25, z=30))
    return animate(figure.muzzle(0, 0.6, 0.4), walk(0.34, 7), SWING)


def bat():
    outline = [(-0.14, 0), (0.16, 0), (0.18, 0.26), (0.08, 0.52), (-0.1, 0.26)]
    ear = (
        (blade(outline, 0.16, VIOLET) + blade(outline, 0.1, PINK).scale(0.6).at(0, 0.08, 0.06))
        .turn(z=-18)
        .at(0.18, 0.24, 0)
    )
    foot = spike((0.12, -0.3, 0), (0.14, -0.54, -0.05), 0.07, NIGHT)
    body = ball(0.37, VIOLET).fade(NIGHT, 0, -0.5) + face(0.37, "fierce", EMBER, 4) + (ear + foot).paired()

    figure = Figure(body.at(y=FLYING_HEIGHT), FLYING_HEIGHT).wings(bat_wing(0.8, TEAM), (0.28, 2.0, -0.05))
    return animate(figure.muzzle(0, 1.9, 0.4), fly(0.3), LUNGE)


def ninja():
    slit = ball(0.3, SKIN, 10).scale(1.12, 0.52, 1).at(0, -0.02, 0.125)
    eyes = on_ball(eye(0.07), 0.42, 21, -4) + on_ball(brow(0.095), 0.41, 20, 7)
    band = (
        lathe([(0.4, 0.13), (0.32, 0.28)], TEAM, 12)
        + scarf(0.12, 0.2).at(z=-0.24)
        + box(0.22, 0.11, 0.04, STEEL).turn(x=-26).at(0, 0.21, 0.365)
    )
    head = ball(0.39, NIGHT) + slit + eyes.paired() + band + spike((0, 0.3, -0.1), (0, 0.66, -0.3), 0.12, INK)
    body = tunic(0.28, 0.3, 0.82, NIGHT) + ring(0.27, 0.06, TEAM).at(y=0.42) + scarf(0.22, 0.78)

    figure = Figure(body).head(head, 1.12, 0.8).legs(boot(0.14, 0.3, COAL, 0.12), 0.32)
    gear = dict(
        right=sword(0.85, WHITE, VIOLET).scale(0.7, 1, 0.7).turn(x=28, z=32),
        left=star(0.22, STEEL, 4, 0.35).at(0.05, 0.12, 0.08),
    )
    figure.arms((0.2, 0.68, 0), (0.46, 0.54, 0.18), NIGHT, SKIN, 0.09, **gear)
    return animate(figure.muzzle(0, 0.9, 0.5), walk(0.32), SWING)


def reaper():
    rags = spike((0, 0.5, 0.36), (0, 0.05, 0.55), 0.2, NIGHT).around(7)
    robe = (
        lathe([(0.52, 0.38), (0.42, 0.9), (0.26, 1.4)], NIGHT)
        + rags
        + lathe([(0.56, 0.98), (0.46, 1.25), (0.2, 1.45)], TEAM)
    )
    hood = ball(0.5, NIGHT, 10).at(z=-0.1) + spike((0, 0.25, -0.2), (0, 0.72, -0.62), 0.3, NIGHT)
    head = (
        hood + ring(0.36, 0.07, TEAM, 10).turn(x=90).scale(1, 1.1, 1).at(z=0.25) + _skull(0.33, HEX).at(0, 0.02, 0.17)
    )

    inner = blade([(0, -0.16), (0.55, -0.14), (0.62, 0.14), (0, 0.18)], 0.1, STEEL)
    point = blade([(0.55, -0.14), (1.08, -0.5), (0.95, -0.1), (0.62, 0.14)], 0.07, STEEL)
    scythe = pole(1.45, COAL) + (inner + point).turn(y=165).at(y=1.35) + gem(0.12, 0.36, HEX).at(y=1.5)

    figure = Figure(robe + cape(0.55, 1.35, 1.0).at(z=-0.1)).head(head, 1.72, 1.4)
    figure.arms((0.35, 1.15, 0), (0.68, 0.9, 0.28), NIGHT, BONE, 0.13, right=scythe.turn(x=8, z=6))
    return animate(figure.muzzle(0, 1.3, 0.8), glide(), SWEEP, HEAVY)


UNITS = [skeleton, bat, ninja, reaper]
