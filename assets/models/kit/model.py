"""A model is a tree of rigid parts with clips that move them."""

from dataclasses import dataclass, field
from typing import NamedTuple

from kit.shapes import Shape

ORIGIN = (0, 0, 0)


class Pose(NamedTuple):
    """How a part differs from its rest: degrees about its pivot, an offset and a scale."""

    turn: tuple = ORIGIN
    move: tuple = ORIGIN
    size: tuple = (1, 1, 1)


def pose(pitch=0, yaw=0, roll=0, up=0, forward=0, squash=0, size=1):
    """A positive pitch leans forward. A squash lowers the part and widens it; a negative one stretches it."""
    wide = size * (1 + squash * 0.6)
    return Pose((pitch, yaw, roll), (0, up, forward), (wide, size * (1 - squash), wide))


REST = Pose()


@dataclass
class Clip:
    """`tracks` gives each part its poses at `times`. Tracks of parts that a model lacks are ignored."""

    times: list
    tracks: dict
    loop: bool = False
    events: list = field(default_factory=list)


class Part(NamedTuple):
    shape: Shape
    pivot: tuple
    parent: str


class Model:
    def __init__(self, shape=None):
        self.parts = {}
        self.clips = {}
        if shape:
            self.part("Body", shape)

    def part(self, name, shape, pivot=ORIGIN, parent=None):
        """The shape and the pivot are both given in the model's space."""
        self.parts[name] = Part(shape, pivot, parent)
        return self

    def point(self, name, position, parent=None):
        return self.part(name, Shape(), position, parent)
