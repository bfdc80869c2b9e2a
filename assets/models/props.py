"""Small things that the battle puts on the field."""

from kit.model import Model
from kit.palette import *
from kit.shapes import *


def _ruin():
    stump = lathe([(1.12, 0), (1.08, 0.5), (0.75, 0.55), (0.6, 0.25), (0, 0.25)], STONE.shade(0.8), 7).faceted()
    blocks = [
        (0.9, 0.6, 0.2, 20),
        (-0.6, 0.65, -0.7, 60),
        (1.3, 0.15, 1.1, 35),
        (-1.4, 0.15, 0.9, 75),
        (0.1, 0.4, 0, 10),
    ]
    rubble = join(box(0.6, 0.4, 0.42, STONE, 0.06).turn(12, yaw, 15).at(x, y, z) for x, y, z, yaw in blocks)
    flag = rod((0, 0, 0), (0, 1.6, 0), 0.05, BARK) + blade(
        [(0, 1.1), (0.7, 1.05), (0.45, 1.3), (0.75, 1.55), (0, 1.6)], 0.06, TEAM
    )
    return stump.fade(COAL, 0.6, -0.2) + rubble + flag.turn(y=80, z=-18)


MODELS = {
    "team_ring": Model(lathe([(1.3, 0.05), (1.02, 0.05)], TEAM, 12)),
    "ruin": Model(_ruin()),
}
