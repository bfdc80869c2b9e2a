"""The clips that figures share. The battle's rules hang on their lengths and on the time of OnAttackEvent."""

import math

from kit.model import REST, Clip, pose

QUICK, HEAVY = 0.7, 1.0
SKILL_LENGTH, SKILL_HIT = 1.0, 0.6


def _cycle(length, tracks, events=()):
    """A loop through evenly spaced poses."""
    count = len(next(iter(tracks.values())))
    times = [length * i / count for i in range(count + 1)]
    return Clip(times, {part: poses + poses[:1] for part, poses in tracks.items()}, True, list(events))


def _wings(*rolls):
    return {"WingL": [pose(roll=roll) for roll in rolls], "WingR": [pose(roll=-roll) for roll in rolls]}


def _swings(*pitches):
    return [pose(pitch) for pitch in pitches]


def _steps(length):
    return [(0.01, "OnStepEvent"), (length / 2, "OnStepEvent")]


def _breathe():
    return _cycle(
        1.4,
        {
            "Body": [REST, pose(squash=0.05)],
            "Head": [pose(-2), pose(3)],
            "ArmL": [REST, pose(-5, roll=6)],
            "ArmR": [REST, pose(-5, roll=-6)],
        },
    )


# A gait is the pair of clips Idle and Run.


def walk(length=0.5, sway=4):
    down, up = dict(pitch=7, squash=0.05), dict(pitch=7, up=0.1, squash=-0.04)
    return _breathe(), _cycle(
        length,
        {
            "Body": [pose(roll=sway, **down), pose(**up), pose(roll=-sway, **down), pose(**up)],
            "Head": _swings(-2, -7, -2, -7),
            "LegL": _swings(-42, 0, 42, 0),
            "LegR": _swings(42, 0, -42, 0),
            "ArmL": _swings(25, 0, -25, 0),
            "ArmR": _swings(-18, 0, 18, 0),
        },
        _steps(length),
    )


def hop(length=0.55):
    return _breathe(), _cycle(
        length,
        {
            "Body": [pose(4, squash=0.16), pose(9, up=0.2, squash=-0.1), pose(-3, up=0.24)],
            "Head": _swings(6, -6, -2),
            "ArmL": [REST, pose(roll=-12), pose(roll=22)],
            "ArmR": [REST, pose(roll=12), pose(roll=-22)],
        },
        _steps(length)[:1],
    )


def fly(beat=0.5):
    def flap(lean):
        return _cycle(beat, {"Body": [pose(lean, up=-0.06), pose(lean, up=0.06)], **_wings(32, -34)})

    return flap(0), flap(14)


def glide():
    def drift(lean):
        return _cycle(1.3, {"Body": [pose(lean, up=0.04), pose(lean, up=0.18)], "ArmL": _swings(0, -12)})

    return drift(0), drift(12)


def trundle(length=0.9):
    run = _cycle(length, {"Body": [pose(roll=2), pose(up=0.04), pose(roll=-2), pose(up=0.04)]})
    run.tracks["Wheels"] = _swings(0, 90, 180, 270, 360)
    return _breathe(), run


# A blow gives each part two poses: wound up, and striking.

SWING = {
    "Body": (pose(-12, -22, squash=-0.08), pose(16, 24, forward=0.25, squash=0.1)),
    "ArmR": (pose(-125, roll=-15), pose(38, 20)),
    "ArmL": (pose(-25), pose(25)),
}
THRUST = {
    "Body": (pose(-10, -18, forward=-0.15, squash=0.08), pose(12, 12, forward=0.35, squash=-0.05)),
    "ArmR": (pose(25, forward=-0.25), pose(18, forward=0.3)),
}
SWEEP = {
    "Body": (pose(-8, -70, up=0.2), pose(14, 65, forward=0.25, squash=0.08)),
    "ArmR": (pose(-40, roll=-45), pose(40, roll=-60)),
}
SLAM = {
    "Body": (pose(-16, up=0.18, squash=-0.14), pose(22, forward=0.2, squash=0.18)),
    "Head": (pose(-12), pose(-8)),
    "ArmL": (pose(-165), pose(-62, roll=-14)),
    "ArmR": (pose(-165), pose(-62, roll=14)),
}
CAST = {
    "Body": (pose(-10, up=0.1, squash=-0.1), pose(10, squash=0.1)),
    "ArmR": (pose(-35, up=0.25), pose(32, forward=0.2)),
    "ArmL": (pose(roll=70), pose(-70)),
}
DRAW = {
    "Body": (pose(-8, -15, squash=0.06), pose(4, -15, forward=-0.12, squash=-0.06)),
    "ArmL": (pose(-22, forward=0.1), pose(-10, forward=0.16)),
    "ArmR": (pose(-75, forward=-0.2), pose(10, roll=-40)),
}
LUNGE = {
    "Body": (pose(-22, forward=-0.2, squash=-0.1), pose(26, forward=0.4, squash=0.1)),
    "Head": (pose(-18), pose(4, size=1.1)),
    **{wing: tuple(poses) for wing, poses in _wings(45, -40).items()},
}
RECOIL = {
    "Body": (pose(3, squash=0.08), pose(-9, forward=-0.3)),
    "Head": (pose(-8, squash=-0.16), pose(-16, forward=-0.15, squash=0.14)),
}
SWELL = {
    "Body": (pose(squash=0.3), pose(up=0.4, size=1.35)),
    "ArmL": (REST, pose(roll=100)),
    "ArmR": (REST, pose(roll=-100)),
}


# The events around a blow, by their seconds from the hit.
CUTTING = [(-0.13, "OnTrailStart"), (0.1, "OnTrailEnd")]
SHOOTING = [(-0.05, "OnShootStart"), (0.12, "OnShootEnd")]


def _strike(blow, length, hit, cues):
    times = [0, hit - 0.13, hit, hit + 0.12, length]
    tracks = {part: [REST, wound, struck, struck, REST] for part, (wound, struck) in blow.items()}
    return Clip(times, tracks, events=[(hit + offset, name) for offset, name in cues] + [(hit, "OnAttackEvent")])


def _leaping(blow):
    """The same blow from a jump, which sets a skill apart from an attack."""
    wound, struck = blow["Body"]
    return {**blow, "Body": (wound._replace(move=(0, 0.7, 0), size=(1.05, 1.2, 1.05)), struck)}


def _flinch():
    return Clip(
        [0, 0.08, 0.25, 0.4],
        {
            "Body": [REST, pose(-20, forward=-0.15, squash=0.14), pose(5, roll=6), REST],
            "Head": [REST, pose(-16), pose(8, roll=-10), REST],
            "ArmL": [REST, pose(roll=55), REST, REST],
            "ArmR": [REST, pose(roll=-55), REST, REST],
        },
    )


def _fall(height):
    """Topples backwards from a pivot that is `height` above the ground."""
    lying = 0.3 - height
    return Clip(
        [0, 0.18, 0.4, 0.5, 0.6],
        {
            "Body": [
                REST,
                pose(-35, up=0.45, forward=-0.15, squash=-0.12),
                pose(-90, up=lying, forward=-0.3),
                pose(-80, up=lying + 0.14, forward=-0.35),
                pose(-90, up=lying, forward=-0.4),
            ],
            "ArmL": [REST] + [pose(roll=75)] * 4,
            "ArmR": [REST] + [pose(roll=-75)] * 4,
        },
    )


def _mark_weapon_tip(figure):
    """The game draws a trail from the point of the right arm that reaches farthest."""
    arm = figure.parts["ArmR"]
    points = [point for surface in arm.shape.surfaces for point in surface.points]
    figure.point("WeaponTip", max(points, key=lambda point: math.dist(point, arm.pivot)), "ArmR")


def animate(figure, gait, blow, length=QUICK):
    """Gives a figure its six clips."""
    cues = CUTTING if blow in (SWING, THRUST, SWEEP) else [] if blow is SLAM else SHOOTING
    if cues is CUTTING:
        _mark_weapon_tip(figure)
    figure.clips = {
        "Idle": gait[0],
        "Run": gait[1],
        "Attack": _strike(blow, length, length / 2, cues),
        "Skill": _strike(_leaping(blow), SKILL_LENGTH, SKILL_HIT, cues),
        "Hit": _flinch(),
        "Die": _fall(figure.parts["Body"].pivot[1]),
    }
    return figure
