"""The units of the element Light."""

from kit.figures import *
from kit.motions import *


def _helmet(radius, paint):
    """Open at the front, with a plume."""
    shell = dome(radius, paint, 10, 16) + ball(radius * 0.96, paint, 8).at(0, -0.02, -radius * 0.28)
    plume = blade([(-0.2, 0), (0.25, -0.12), (0.72, -0.2), (0.56, 0.22), (0.2, 0.44), (-0.16, 0.32)], 0.26, TEAM)
    return (
        shell
        + ring(radius * 0.95, 0.045, GOLD, 10).at(y=radius * 0.32)
        + plume.turn(y=90).scale(radius * 2.2).at(y=radius * 0.9)
    )


def knight():
    head = ball(0.4, SKIN, 10) + face(0.4, pitch=-7) + _helmet(0.45, STEEL)
    pauldron = dome(0.19, STEEL, 6).turn(z=-25).at(0.33, 0.76, 0)
    body = tunic(0.36, 0.3, 0.9, TEAM) + ring(0.34, 0.05, GOLD).at(y=0.46) + pauldron.paired()

    figure = Figure(body).head(head, 1.2, 0.88).legs(boot(0.17, 0.3, IRON), 0.32)
    gear = dict(right=sword(0.9).turn(x=22, z=24), left=shield(0.38).turn(y=40).at(0.05, 0, 0.1))
    figure.arms((0.3, 0.76, 0), (0.52, 0.56, 0.2), IRON, STEEL, **gear)
    return animate(figure.muzzle(0, 0.9, 0.6), walk(), SWING)


def cleric():
    hair = (
        dome(0.42, YELLOW, 10, 14).turn(x=-12)
        + ball(0.4, YELLOW, 8).at(0, -0.03, -0.12)
        + ball(0.16, YELLOW, 5).at(0.4, -0.2, -0.05).paired()
    )
    head = ball(0.39, SKIN, 10) + face(0.39, pitch=-5) + hair + ring(0.28, 0.035, HOLY, 10).turn(x=14).at(y=0.6)
    robe = tunic(0.4, 0.06, 0.88, WHITE) + lathe([(0.42, 0.52), (0.22, 0.92)], TEAM) + ring(0.39, 0.055, TEAM).at(y=0.1)
    wings = feather_wing(0.7, WHITE).turn(y=30, z=35).at(0.12, 0.75, -0.25).paired()
    staff = pole(0.8, GOLD) + star(0.26, EMBER).turn(y=30).at(y=0.95)

    figure = Figure(robe + wings).head(head, 1.17, 0.85)
    figure.arms((0.26, 0.7, 0), (0.52, 0.54, 0.22), WHITE, SKIN, 0.1, right=staff.turn(x=8, z=20))
    return animate(figure.muzzle(-0.4, 1.4, 0.6), glide(), CAST)


def lancer():
    barrel = ball(0.38, WHITE, 8).scale(1, 0.95, 1.6).at(y=0.66) + lathe(
        [(0.45, 0.42), (0.4, 0.8), (0, 1.04)], TEAM
    ).scale(1, 1, 1.1)
    muzzle = ball(0.18, BLUSH, 6).at(0, -0.12, 0.28)
    trim = on_ball(eye(0.065), 0.29, 48, 10) + spike((0.14, 0.2, -0.05), (0.2, 0.48, -0.1), 0.08, WHITE)
    mane = blade([(-0.15, 0.25), (0.1, -0.1), (0.45, -0.4), (0.45, 0.1), (0.15, 0.42)], 0.2, GOLD).turn(y=90)
    pony = (
        barrel
        + (ball(0.29, WHITE) + muzzle + trim.paired() + mane).at(0, 1.08, 0.66)
        + spike((0, 0.85, -0.52), (0, 0.35, -0.95), 0.17, GOLD)
    )

    def hooves(z):
        return (
            rod((0.2, 0.12, z), (0.2, 0.55, z), 0.1, WHITE) + rod((0.2, 0, z), (0.2, 0.14, z), 0.13, COAL, 0.1)
        ).paired()

    head = ball(0.32, SKIN, 8) + face(0.32, pitch=-7) + _helmet(0.36, GOLD)
    lance = spike((0, 0.15, 0), (0, 1.5, 0), 0.12, STEEL) + cone(0.22, 0.25, TEAM).at(y=0.08)

    figure = Figure(pony + tunic(0.27, 1.0, 1.5, STEEL).at(z=-0.12)).head(head, 1.74, 1.45, -0.12)
    figure.part("LegL", hooves(0.36), (0, 0.55, 0.36), "Body").part("LegR", hooves(-0.36), (0, 0.55, -0.36), "Body")
    figure.arms((0.22, 1.36, -0.12), (0.44, 1.2, 0.08), IRON, GOLD, 0.1, right=lance.turn(x=48, z=22))
    return animate(figure.muzzle(0, 1.3, 1.0), walk(0.4, 0), THRUST)


def cannon():
    profile = [(0, -0.62), (0.3, -0.52), (0.43, -0.2), (0.38, 0.2), (0.3, 0.62)]
    mouth = ring(0.31, 0.09, GOLD.shade(0.9), 10).at(y=0.66) + lathe([(0.28, 0.67), (0, 0.67)], INK, 10)
    tube = (lathe(profile, GOLD, 10) + mouth + lathe([(0.41, -0.4), (0.46, -0.2), (0.44, -0.04)], TEAM, 10)).turn(x=72)
    eyes = (
        (ball(0.16, WHITE) + on_ball(eye(0.085), 0.15, 20) + on_ball(brow(0.14), 0.15, 15, 42))
        .at(0.19, 0.48, 0.1)
        .paired()
    )
    fuse = rod((0, 0.1, -0.55), (0, 0.45, -0.75), 0.035, CREAM) + star(0.15, EMBER).turn(y=60).at(0, 0.5, -0.78)
    wheel = ring(0.33, 0.08, BARK) + drum(0.3, 0.05, TEAM) + cone(0.13, 0.2, STEEL) + box(0.6, 0.13, 0.09, WOOD)

    figure = Figure(box(0.7, 0.3, 1.1, WOOD, 0.06).at(0, 0.42, -0.12)).head(tube + eyes + fuse, 0.9, 0.7)
    figure.part("Wheels", wheel.turn(z=-90).at(0.48, 0.38, 0).paired(), (0, 0.38, 0), "Body")
    return animate(figure.muzzle(0, 1.15, 0.8), trundle(), RECOIL, HEAVY)


UNITS = [knight, cleric, lancer, cannon]
