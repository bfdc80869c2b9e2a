"""The units of the element Cold."""

from kit.figures import *
from kit.motions import *

NAVY = paint("35467e")


def _beak(size, paint=ORANGE):
    return cone(size, size * 1.9, paint, 4).turn(x=100).scale(1.3, 0.9, 1)


def penguin():
    body = ball(0.4, NAVY, 10).scale(1, 1.1, 0.95).at(y=0.48) + ball(0.31, WHITE).scale(1, 1.1, 0.8).at(0, 0.44, 0.19)
    mask = on_ball(oval(0.16, 0.19, SHINE), 0.36, 24, -4).paired()
    cap = dome(0.38, TEAM, 10, 22) + ring(0.35, 0.055, WHITE, 10).at(y=0.18) + ball(0.11, WHITE, 5).at(y=0.45)
    head = ball(0.36, NAVY, 10) + mask + face(0.37, mouth=False) + _beak(0.11).at(0, -0.1, 0.33) + cap.turn(x=-10)
    spear = pole(0.8) + gem(0.13, 0.5, ICE).at(y=0.9)

    figure = Figure(body + scarf(0.3, 0.74)).head(head, 1.02, 0.75).legs(boot(0.17, 0.1, ORANGE, 0.13), 0.15)
    figure.arms((0.32, 0.66, 0), (0.52, 0.44, 0.14), NAVY, NAVY, 0.1, right=spear.turn(x=24, z=22))
    return animate(figure.muzzle(0, 0.7, 0.5), walk(0.42, 12), THRUST)


def snowman():
    buttons = join(on_ball(oval(0.055, 0.055, INK, 6), 0.535, 0, pitch) for pitch in (-8, 16))
    body = (ball(0.54, WHITE).fade(ICE, 0.1, -0.6) + buttons).at(y=0.48) + scarf(0.35, 0.95)
    bucket = drum(0.32, 0.36, TEAM, top=0.24) + ring(0.32, 0.04, STEEL)
    carrot = spike((0, -0.06, 0.36), (0, -0.08, 0.78), 0.085, ORANGE)
    head = ball(0.41, WHITE) + face(0.41, pitch=3) + carrot + bucket.at(y=0.28).turn(x=-10, z=-14)

    figure = Figure(body).head(head, 1.3, 0.98)
    figure.arms((0.42, 0.72, 0), (0.78, 0.78, 0.15), BARK, TEAM, 0.1, right=ball(0.19, ICE).at(0, 0.2, 0.04))
    return animate(figure.muzzle(-0.4, 1.4, 0.4), hop(0.62), SWING)


def owl():
    discs = on_ball(oval(0.24, 0.25, WHITE, 10) + eye(0.125, white=EMBER).at(z=0.01), 0.5, 26, 14)
    tuft = spike((0.22, 0.36, 0.1), (0.5, 0.78, 0.05), 0.17, NAVY)
    talon = ball(0.1, GOLD, 5).scale(1, 0.8, 1.5).at(0.18, -0.54, 0.14)
    chest = ball(0.36, WHITE).scale(1, 0.85, 0.7).at(0, -0.24, 0.22)
    tail = feather_wing(0.55, TEAM).turn(x=70, y=90).at(0, -0.3, -0.35)
    body = ball(0.5, paint("b4bdf0")).fade(WHITE, 0.3, -0.6) + (discs + tuft + talon).paired() + chest + tail
    body += _beak(0.09, GOLD).turn(x=20).at(0, 0, 0.49) + gem(0.09, 0.3, FROST).at(0, 0.46, 0.3)

    figure = Figure(body.at(y=FLYING_HEIGHT), FLYING_HEIGHT).wings(feather_wing(0.85, TEAM), (0.38, 2.0, -0.08))
    return animate(figure.muzzle(0, 2.0, 0.6), fly(), LUNGE)


def yeti():
    shag = spike((0.55, 1.55, -0.1), (0.98, 1.92, -0.2), 0.24, WHITE).paired()
    belly = ball(0.46, ICE, 8).scale(1, 1, 0.55).at(0, 1.05, 0.48)
    body = ball(0.76, WHITE, 10).fade(ICE, 0, -1.1).scale(1.05, 1, 0.88).at(y=1.1) + shag + belly
    body += lathe([(0.64, 0.32), (0.76, 0.78)], TEAM, 10).scale(1.05, 1, 0.9)

    mask = ball(0.38, AZURE, 10) + face(0.38, "fierce", SHINE, 6)
    horns = horn([(0.3, 0.18, 0), (0.66, 0.32, 0.05), (0.64, 0.74, 0.12)], 0.2, GOLD).paired()
    quiff = spike((0, 0.35, 0.05), (0, 0.72, 0.22), 0.2, WHITE)
    head = ball(0.5, WHITE, 8) + mask.at(0, -0.04, 0.2) + horns + quiff
    cuff = lathe([(0.3, 0.16), (0.29, 0.38)], TEAM, 6).at(z=-0.06)

    figure = Figure(body).head(head, 1.86, 1.5, 0.25).legs(boot(0.36, 0.4, ICE, 0.27), 0.45)
    figure.arms((0.68, 1.5, 0), (1.02, 0.66, 0.25), WHITE, AZURE, 0.3, cuff, cuff)
    return animate(figure.muzzle(0, 1.2, 0.9), walk(0.8, 7), SLAM, HEAVY)


UNITS = [penguin, snowman, owl, yeti]
