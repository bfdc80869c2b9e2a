"""The units of the element Poison."""

from kit.figures import *
from kit.motions import *


def shroom():
    spots = [
        (0, 38, 0.12),
        (65, 26, 0.09),
        (-62, 30, 0.1),
        (125, 42, 0.12),
        (-130, 32, 0.11),
        (185, 26, 0.09),
        (0, 84, 0.11),
    ]
    cap = dome(0.58, TEAM) + join(on_ball(oval(size, size, WHITE, 7), 0.575, yaw, pitch) for yaw, pitch, size in spots)
    cap += lathe([(0.2, -0.06), (0.58, 0)], CREAM.shade(0.85), 12)
    sprout = blade([(0, 0), (0.22, 0.06), (0.3, 0.26), (0.08, 0.2)], 0.06, LEAF).paired().at(y=0.44)
    stalk = (ball(0.36, CREAM) + face(0.36, pitch=2)).at(y=0.46)
    club = rod((0, -0.1, 0), (0, 0.35, 0), 0.04, BARK) + ball(0.14, LEAF, 5).at(y=0.42)

    figure = Figure(stalk).head((cap.scale(1, 0.8, 1) + sprout).turn(x=-14), 0.76, 0.7, -0.03)
    figure.legs(boot(0.15, 0.12, BARK, 0.11), 0.18)
    figure.arms((0.3, 0.42, 0), (0.46, 0.3, 0.16), CREAM, CREAM, 0.08, right=club.turn(x=45, z=20))
    return animate(figure.muzzle(0, 0.6, 0.5), walk(0.36, 9), SWING)


def archer():
    hair = ball(0.4, ORANGE, 8).at(0, 0.03, -0.1) + spike((0, 0, -0.4), (0, -0.5, -0.6), 0.16, ORANGE)
    feather = blade([(0, 0), (0.16, 0.2), (0.14, 0.55), (-0.03, 0.26)], 0.05, LEAF).turn(y=40).at(0.26, 0.12, 0)
    hat = lathe([(0.3, -0.02), (0.48, 0), (0.3, 0.2), (0, 0.44)], TEAM).scale(1, 1, 1.15) + feather
    ear = spike((0.32, -0.04, 0.04), (0.66, 0.1, -0.04), 0.1, SKIN)
    head = ball(0.38, SKIN) + face(0.38) + hair + ear.paired() + hat.turn(x=-16).at(0, 0.22, -0.04)

    bend = [(0, 0, 0.06), (0, 0.3, 0), (0, 0.58, -0.24)]
    limb = join(rod(a, b, 0.05, WOOD, sides=4) for a, b in zip(bend, bend[1:]))
    bow = limb + limb.scale(1, -1, 1) + rod((0, -0.58, -0.24), (0, 0.58, -0.24), 0.014, WHITE, sides=3)
    body = tunic(0.3, 0.3, 0.82, PINE) + ring(0.28, 0.045, BARK).at(y=0.48) + cape(0.34, 0.82, 0.55)

    figure = Figure(body).head(head, 1.1, 0.8).legs(boot(0.14, 0.3, BARK, 0.13), 0.32)
    figure.arms((0.22, 0.72, 0), (0.42, 0.62, 0.36), LEAF, SKIN, 0.1, left=bow.turn(y=50))
    return animate(figure.muzzle(0.2, 0.9, 0.6), walk(0.44), DRAW)


def bee():
    profile = [(0.1, 0), (0.27, 0.14), (0.31, 0.28), (0.28, 0.42), (0.17, 0.56), (0.07, 0.62)]
    stripes = join(lathe(band, (YELLOW, COAL)[i % 2]) for i, band in enumerate(zip(profile, profile[1:])))
    abdomen = (stripes + cone(0.08, 0.3, VENOM).at(y=0.6)).turn(x=-125).at(0, -0.12, -0.05)
    feeler = rod((0.1, 0.26, 0), (0.22, 0.54, 0.1), 0.022, COAL, sides=3) + ball(0.07, TEAM, 5).at(0.22, 0.56, 0.1)
    head = ball(0.33, YELLOW, 10) + face(0.33, pitch=-6) + feeler.paired() + dome(0.35, TEAM, 10, 20).turn(x=-18)
    wing = blade([(0, 0), (0.3, -0.1), (0.58, 0.04), (0.64, 0.28), (0.42, 0.36), (0.15, 0.2)], 0.04, FROST)

    figure = Figure((abdomen + ring(0.2, 0.08, TEAM).turn(x=30).at(y=-0.12)).at(y=FLYING_HEIGHT), FLYING_HEIGHT)
    figure.head(head, 2.12, 1.95, 0.16).wings(wing, (0.16, 2.0, -0.2))
    return animate(figure.muzzle(0, 1.9, 0.5), fly(0.2), LUNGE)


def treant():
    trunk = (
        lathe([(0.4, 0.3), (0.66, 0.42), (0.56, 0.9), (0.56, 1.6), (0.68, 2.0)], WOOD, 7).faceted().fade(BARK, 1.3, 0.3)
    )
    eyes = (
        oval(0.15, 0.14, INK).at(z=-0.01)
        + oval(0.075, 0.08, VENOM, 6).at(z=0.01)
        + box(0.36, 0.1, 0.14, BARK).turn(z=18).at(y=0.15)
    )
    features = eyes.at(z=0.56).turn(y=26).at(y=1.5).paired() + smile(0.24).at(0, 1.1, 0.575)
    nose = spike((0, 1.36, 0.5), (0, 1.28, 0.85), 0.1, BARK)
    sash = lathe([(0.7, 0.5), (0.6, 0.85)], TEAM, 7)

    clumps = [(0, 0.42, 0, 0.66), (0.6, 0.1, 0, 0.48), (-0.6, 0.12, 0.05, 0.5), (0, 0.08, -0.5, 0.5)]
    crown = (
        join(ball(size, LEAF, 7).scale(1, 0.8, 1).at(x, y, z) for x, y, z, size in clumps)
        .faceted()
        .fade(PINE, 0.6, -0.3)
    )
    fruit = join(
        ball(0.13, TEAM, 5).at(*place)
        for place in [(0.3, 0.55, 0.52), (-0.62, 0.2, 0.5), (0.95, 0.25, 0.25), (-0.75, 0.5, -0.1)]
    )
    twigs = spike((0, 0, 0), (0, -0.42, 0.2), 0.12, BARK).around(3)

    figure = (
        Figure(trunk + features + nose + sash).head(crown + fruit, 2.05, 1.9).legs(boot(0.34, 0.4, BARK, 0.26), 0.45)
    )
    figure.arms((0.52, 1.45, 0), (1.0, 0.85, 0.25), WOOD, BARK, 0.22, twigs, twigs)
    return animate(figure.muzzle(0, 1.3, 0.8), walk(0.9, 6), SLAM, HEAVY)


UNITS = [shroom, archer, bee, treant]
