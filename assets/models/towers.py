"""Three families of tower. Each tier stands a little taller and is more richly trimmed."""

import numpy as np

from kit.figures import flame, shield
from kit.model import REST, Clip, Model, pose
from kit.palette import *
from kit.shapes import *

TIERS = (1, 2, 3)
SANDSTONE = paint("e9c48e")
MARBLE = paint("e9e4fa")


def _trim(tier):
    return (WOOD, STEEL, GOLD)[tier - 1]


def _height(tier):
    return 1.9 + 0.25 * tier


def _courses(bottom, top, height, stone, sides):
    """A wall of stone courses in two shades."""
    levels = np.linspace(0, 1, 6)
    profile = [(bottom + (top - bottom) * level, height * level) for level in levels]
    bands = enumerate(zip(profile, profile[1:]))
    return join(lathe(band, stone.shade(1 - 0.08 * (i % 2)), sides) for i, band in bands).faceted()


def _fittings(tier, radius, height):
    """The door, the banners and what each tier adds."""
    arch = [(-0.3, 0), (0.3, 0), (0.3, 0.6), (0.17, 0.82), (-0.17, 0.82), (-0.3, 0.6)]
    door = (box(0.84, 1.0, 0.3, _trim(tier), 0.08).at(0, 0.48, -0.16) + decal(arch, BARK.shade(0.7))).at(
        0, 0.2, radius + 0.14
    )
    cloth = blade([(-0.4, 0), (-0.4, -1.05), (0, -1.35), (0.4, -1.05), (0.4, 0)], 0.1, TEAM)
    banner = (cloth + star(0.23, GOLD).at(0, -0.62, 0.06)).turn(x=-5).at(0, height - 0.1, radius - 0.02)
    shape = door + banner.around(2, 90)
    if tier >= 2:
        turret = drum(0.28, 1.1, STONE, 6).faceted() + cone(0.4, 0.65, TEAM).faceted().at(y=1.1)
        shape += (turret + gem(0.09, 0.3, _trim(tier)).at(y=1.8)).at(z=radius + 0.14).around(4, 45)
    if tier >= 3:
        shape += shield(0.36).at(0, height - 0.7, radius - 0.04)
        shape += (drum(0.1, 0.3, GOLD, 6, 0.2) + flame(0.17).at(y=0.42)).at(0, height + 0.4, radius + 0.1).around(4, 45)
    return shape


def _keep(tier, stone, sides):
    height = _height(tier)
    plinth = drum(1.4, 0.24, STONE.shade(0.8), sides, 1.3).faceted()
    gallery = lathe([(0.95, -0.3), (1.25, 0), (1.25, 0.22), (0, 0.22)], stone, sides).faceted()
    gallery += lathe([(1.27, -0.02), (1.27, 0.14)], _trim(tier), sides).faceted()
    merlons = box(0.5, 0.36, 0.26, TEAM, 0.05).at(0, 0.38, 1.05).around(8)
    return (
        plinth
        + _courses(1.15, 0.95, height, stone, sides)
        + (gallery + merlons).at(y=height)
        + _fittings(tier, 1.05, height)
    )


def _tower(tier, base, weapon, muzzle, idle, wound, fired):
    """The weapon and its muzzle are given from the middle of the roof."""
    roof = _height(tier) + 0.22
    growth = 0.9 + 0.1 * tier
    model = Model(base).point("Joint", (0, roof, 0))
    model.part("Weapon", weapon.scale(growth).at(y=roof), (0, roof, 0), "Joint")
    model.point("SpawnPoint", (0, roof + muzzle[0] * growth, muzzle[1] * growth), "Joint")
    events = [(0.2, "OnShootStart"), (0.25, "OnAttackEvent"), (0.4, "OnShootEnd")]
    model.clips["Idle"] = Clip([0, 1, 2], {"Weapon": [REST, idle, REST]}, loop=True)
    model.clips["Attack"] = Clip([0, 0.2, 0.28, 0.6], {"Weapon": [REST, wound, fired, REST]}, events=events)
    return model


def ballista(tier):
    bend = [(0, 0, 0.55), (0.6, 0.05, 0.42), (1.05, 0.1, 0)]
    limb = join(rod(a, b, 0.12, _trim(tier), 0.09) for a, b in zip(bend, bend[1:])) + ball(0.14, TEAM).at(*bend[-1])
    bow = (limb + rod(bend[-1], (0, 0.14, -0.55), 0.03, CREAM)).paired()
    bolt = rod((0, 0.2, -0.55), (0, 0.2, 0.9), 0.06, CREAM) + spike((0, 0.2, 0.85), (0, 0.2, 1.35), 0.18, STEEL)
    weapon = drum(0.4, 0.6, BARK, top=0.22) + (box(0.34, 0.26, 1.6, WOOD, 0.05) + bow + bolt).turn(x=-10).at(y=0.75)
    return _tower(
        tier, _keep(tier, STONE.shade(1.12), 8), weapon, (1.0, 1.0), pose(yaw=8), pose(-5), pose(-12, forward=-0.3)
    )


def mortar(tier):
    tube = lathe([(0, -0.55), (0.45, -0.42), (0.62, 0), (0.52, 0.45), (0.46, 0.85)], (COAL, IRON, COAL)[tier - 1], 12)
    tube += (
        ring(0.48, 0.12, _trim(tier), 12).at(y=0.88)
        + lathe([(0.44, 0.9), (0, 0.9)], INK, 12)
        + ring(0.58, 0.08, TEAM, 12).at(y=0.2)
    )
    cheek = box(0.18, 0.8, 0.8, BARK, 0.06).at(0.64, 0.36, 0) + ball(0.15, _trim(tier)).at(0.74, 0.58, 0)
    weapon = tube.turn(x=48).at(y=0.7) + cheek.paired()
    return _tower(
        tier,
        _keep(tier, SANDSTONE, 12),
        weapon,
        (1.3, 0.7),
        pose(squash=0.04),
        pose(squash=0.2),
        pose(-10, forward=-0.2, squash=-0.18),
    )


def crystal(tier):
    height = _height(tier)
    colour = (ICE, PINK, YELLOW)[tier - 1]
    bowl = lathe([(0.8, -0.35), (1.1, 0.05), (1.0, 0.22)], TEAM, 8) + lathe([(1.0, 0.22), (0, 0.22)], MARBLE, 8)
    claw = rod((0, 0, 0.95), (0, 0.6, 1.15), 0.18, MARBLE, 0.14) + spike(
        (0, 0.58, 1.15), (0, 1.2, 0.85), 0.15, (STEEL, STEEL, GOLD)[tier - 1]
    )
    base = drum(1.4, 0.24, NIGHT, 8, 1.3).faceted() + _courses(1.15, 0.8, height, MARBLE, 8)
    base += (bowl + claw.around(4, 45)).faceted().at(y=height) + _fittings(min(tier, 2), 1.0, height - 0.15)
    shards = gem(0.13, 0.5, FROST).at(0, 0.3, 0.78).around(2 * tier - 1, 30)
    weapon = (gem(0.52, 1.7, colour, 6).fade(WHITE, 0.1, 1.4) + shards).at(y=0.85)
    return _tower(
        tier, base, weapon, (1.0, 0.3), pose(yaw=60, up=0.2), pose(yaw=-40, size=0.8), pose(yaw=40, size=1.25)
    )


MODELS = {f"{family.__name__}{tier}": family(tier) for family in (ballista, mortar, crystal) for tier in TIERS}
