"""The units of the element Fire."""

from kit.figures import *
from kit.motions import *

SCALES = paint("f2742e")


def imp():
    prong = horn([(0.16, 0.22, 0.05), (0.34, 0.44, 0.05), (0.28, 0.7, 0.05)], 0.16, TEAM)
    ear = spike((0.3, 0, 0), (0.62, 0.14, -0.08), 0.12, ORANGE)
    head = ball(0.38, ORANGE) + face(0.38, "fierce", SHINE) + (prong + ear).paired()
    tail = rod((0, 0.3, -0.15), (0, 0.45, -0.5), 0.04, RED) + flame(0.1).at(0, 0.52, -0.52)
    tines = spike((0, 0.6, 0), (0, 0.98, 0), 0.06, GOLD) + spike((0.13, 0.6, 0), (0.17, 0.88, 0), 0.05, GOLD).paired()
    fork = pole(0.62, COAL) + tines + box(0.34, 0.07, 0.08, GOLD).at(y=0.6)

    figure = Figure(tunic(0.26, 0.2, 0.6, TEAM) + tail).head(head, 0.86, 0.55).legs(boot(0.13, 0.2, COAL, 0.11), 0.22)
    figure.arms((0.18, 0.5, 0), (0.4, 0.4, 0.16), ORANGE, ORANGE, 0.09, right=fork.turn(x=24, z=28))
    return animate(figure.muzzle(0, 0.6, 0.5), walk(0.36), THRUST)


def pyro():
    hat = lathe([(0.3, -0.03), (0.66, -0.02), (0.38, 0.1), (0, 0.12)], TEAM, 10)
    hat += horn([(0, 0.05, 0), (0, 0.42, 0), (0.1, 0.7, -0.1), (0.4, 0.74, -0.26)], 0.39, TEAM, 8)
    hat += lathe([(0.41, 0.08), (0.35, 0.22)], GOLD, 10)
    beard = teardrop(0.27, 0.5, WHITE).turn(x=165).scale(1.15, 1, 0.7).at(0, -0.3, 0.27)
    head = ball(0.4, SKIN) + face(0.4, pitch=4, mouth=False) + ball(0.09, BLUSH, 5).at(0, -0.06, 0.41) + beard
    staff = pole(0.85, BARK) + lathe([(0.04, 0.7), (0.16, 0.9)], GOLD, 6) + flame(0.19).at(y=1.02)
    robe = tunic(0.42, 0.06, 0.9, ORANGE) + ring(0.4, 0.05, GOLD).at(y=0.1)

    figure = Figure(robe).head(head + hat.turn(x=-14).at(0, 0.25, -0.04), 1.15, 0.85)
    figure.arms((0.25, 0.75, 0), (0.56, 0.58, 0.22), ORANGE, SKIN, right=staff.turn(x=8, z=18))
    return animate(figure.muzzle(-0.4, 1.4, 0.7), hop(), CAST)


def bomber():
    shell = ball(0.52, COAL, 14).fade(IRON, 0.1, 0.9) + face(0.52, "fierce", SHINE, -6)
    band = lathe([(0.48, 0.25), (0.38, 0.4)], TEAM, 14) + scarf(0.2, 0.32).at(z=-0.22)
    fuse = drum(0.15, 0.16, GOLD).at(y=0.48) + rod((0, 0.6, 0), (0.1, 0.84, -0.06), 0.04, CREAM)
    spark = star(0.22, EMBER, 6, 0.4) + star(0.17, FLAME, 4).turn(y=90)

    figure = Figure((shell + band + fuse + spark.at(0.12, 0.9, -0.06)).at(y=0.7)).legs(
        boot(0.22, 0.25, TEAM, 0.17), 0.28
    )
    figure.arms((0.46, 0.66, 0), (0.68, 0.5, 0.14), COAL, WHITE)
    return animate(figure.muzzle(0, 0.8, 0.3), walk(0.32, 9), SWELL)


def dragon():
    belly = ball(0.4, YELLOW, 8).scale(1, 1.15, 0.7).at(0, -0.04, 0.26)
    tail = horn([(0, -0.2, -0.2), (0, -0.4, -0.8), (0, 0.05, -1.25)], 0.34, SCALES) + gem(0.2, 0.5, GOLD, 4).at(
        0, 0.05, -1.22
    )
    foot = ball(0.18, GOLD, 5).scale(1, 1, 1.4).at(0.32, -0.52, 0.15) + spike(
        (0.36, 0.15, 0.2), (0.42, -0.05, 0.62), 0.13, SCALES
    )
    spines = join(spike((0, y, z), (0, y + 0.26, z - 0.24), 0.13, TEAM) for y, z in [(0.25, -0.38), (-0.02, -0.62)])
    body = ball(0.52, SCALES, 10).scale(1, 1.08, 1) + belly + tail + foot.paired() + spines

    snout = ball(0.3, SCALES).scale(1.1, 0.68, 1.1) + on_ball(oval(0.035, 0.04, INK, 5), 0.31, 20, 17).paired()
    teeth = spike((0.17, -0.08, 0.22), (0.17, -0.28, 0.25), 0.055, WHITE).paired()
    antler = horn([(0.2, 0.25, 0), (0.46, 0.5, -0.15), (0.44, 0.85, -0.3)], 0.17, GOLD)
    eyes = on_ball(eye(0.095, white=SHINE), 0.45, 32, 16) + on_ball(brow(0.12), 0.46, 31, 31)
    head = ball(0.46, SCALES, 10) + (snout + teeth).at(0, -0.14, 0.36) + (antler + eyes).paired()

    figure = Figure(body.at(y=FLYING_HEIGHT - 0.1), FLYING_HEIGHT).head(head, 2.66, 2.3, 0.22)
    figure.wings(bat_wing(1.25, TEAM), (0.3, 2.25, -0.25))
    return animate(figure.muzzle(0, 2.3, 1.0), fly(0.7), LUNGE, HEAVY)


UNITS = [imp, pyro, bomber, dragon]
