"""Solids to build models from. Space is right-handed with y up, and a model faces +z."""

import contextlib
import contextvars
import math
from typing import NamedTuple

import numpy as np


# The share of their sides that round solids get, and so of a ball's bands: models seen only from afar need fewer.
_DETAIL = contextvars.ContextVar("detail", default=1.0)
# Fewer than these would no longer read as round.
LEAST_SIDES = 4
LEAST_BALL_SIDES = 5


@contextlib.contextmanager
def detail(share):
    """Builds the round solids made within the block with about this share of their sides."""
    token = _DETAIL.set(share)
    try:
        yield
    finally:
        _DETAIL.reset(token)


def _fewer(count, least):
    return max(min(count, least), round(count * _DETAIL.get()))


class Surface(NamedTuple):
    material: str
    points: np.ndarray
    normals: np.ndarray
    colours: np.ndarray
    triangles: np.ndarray


def rotation(x=0, y=0, z=0):
    """The matrix that turns by these degrees about z, then x, then y."""
    (cx, cy, cz), (sx, sy, sz) = np.cos(np.radians([x, y, z])), np.sin(np.radians([x, y, z]))
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


def normalised(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-9)


class Shape:
    """Painted triangles. Shapes are joined with +, and every method answers a changed copy."""

    def __init__(self, surfaces=()):
        self.surfaces = list(surfaces)

    def __add__(self, other):
        return Shape(self.surfaces + other.surfaces)

    def at(self, x=0, y=0, z=0):
        return Shape(surface._replace(points=surface.points + (x, y, z)) for surface in self.surfaces)

    def turn(self, x=0, y=0, z=0):
        return self._transformed(rotation(x, y, z))

    def scale(self, x, y=None, z=None):
        return self._transformed(np.diag([x, x, x] if y is None else [x, y, z]))

    def flipped(self):
        return self.scale(-1, 1, 1)

    def paired(self):
        """This and its mirror image on the other side of x = 0."""
        return self + self.flipped()

    def around(self, count, start=0):
        """Copies at even turns about the y axis."""
        return join(self.turn(y=start + 360 * i / count) for i in range(count))

    def fade(self, paint, start, end):
        """Blends into the paint from the height `start`, where nothing changes, to the height `end`."""

        def faded(surface):
            amount = np.clip((surface.points[:, 1:2] - start) / (end - start), 0, 1)
            return surface._replace(colours=surface.colours + (paint.rgb - surface.colours) * amount)

        return Shape(map(faded, self.surfaces))

    def faceted(self):
        return Shape(map(_faceted, self.surfaces))

    def _transformed(self, matrix):
        inverse = np.linalg.inv(matrix)
        winding = 1 if np.linalg.det(matrix) > 0 else -1
        return Shape(
            surface._replace(
                points=surface.points @ matrix.T,
                normals=normalised(surface.normals @ inverse),
                triangles=surface.triangles[:, ::winding],
            )
            for surface in self.surfaces
        )


def join(shapes):
    return Shape(surface for shape in shapes for surface in shape.surfaces)


def face_normals(points, triangles):
    a, b, c = (points[triangles[:, corner]] for corner in range(3))
    return np.cross(b - a, c - a)


def _faceted(surface):
    corners = surface.triangles.ravel()
    normals = np.repeat(normalised(face_normals(surface.points, surface.triangles)), 3, axis=0)
    triangles = np.arange(len(corners)).reshape(-1, 3)
    return Surface(surface.material, surface.points[corners], normals, surface.colours[corners], triangles)


def mesh(points, faces, paint):
    """A smooth surface of convex faces, each listed anticlockwise as seen from outside."""
    points = np.array(points, float)
    triangles = np.array([(face[0], b, c) for face in faces for b, c in zip(face[1:], face[2:])])
    facings = face_normals(points, triangles)
    has_area = np.linalg.norm(facings, axis=1) > 1e-9
    triangles, facings = triangles[has_area], normalised(facings[has_area])

    # Points in the same place share a normal, which closes the poles of a ball.
    _, place = np.unique(points.round(5) + 0.0, axis=0, return_inverse=True)
    normals = np.zeros_like(points)
    np.add.at(normals, place[triangles], facings[:, None])
    colours = np.tile(paint.rgb, (len(points), 1))
    return Shape([Surface(paint.material, points, normalised(normals[place]), colours, triangles)])


def _walls(count, sides):
    """The faces between each ring of points and the next."""
    return [
        (ring + i, ring + (i + 1) % sides, ring + sides + (i + 1) % sides, ring + sides + i)
        for ring in range(0, count - sides, sides)
        for i in range(sides)
    ]


def lathe(profile, paint, sides=8):
    """Spins (radius, height) points, listed from the bottom up, about the y axis."""
    return _spun(profile, paint, _fewer(sides, LEAST_SIDES))


def _spun(profile, paint, sides):
    angles = [2 * math.pi * (i + 0.5) / sides for i in range(sides)]
    points = [(radius * math.sin(a), y, radius * math.cos(a)) for radius, y in profile for a in angles]
    return mesh(points, _walls(len(points), sides), paint)


def _arc(radius, start, end, steps):
    return [(radius * math.cos(a), radius * math.sin(a)) for a in np.radians(np.linspace(start, end, steps + 1))]


def ball(radius, paint, sides=None):
    """Small balls get fewer sides unless told otherwise. From ten sides on, a band less still looks round."""
    sides = _fewer(sides or (10 if radius >= 0.36 else 8 if radius >= 0.2 else 6), LEAST_BALL_SIDES)
    return _spun(_arc(radius, -90, 90, sides // 2 + 1 if sides < 10 else sides // 2), paint, sides)


def dome(radius, paint, sides=12, start=0):
    """The part of a ball above the latitude `start`, open below."""
    return lathe(_arc(radius, start, 90, 3), paint, sides)


def cone(radius, height, paint, sides=6):
    return lathe([(radius, 0), (0, height)], paint, sides)


def drum(radius, height, paint, sides=8, top=None):
    """A cylinder that stands on y = 0, closed at both ends with a sharp edge."""
    top = radius if top is None else top
    wall = lathe([(radius, 0), (top, height)], paint, sides)
    return wall + lathe([(top, height), (0, height)], paint, sides) + lathe([(0, 0), (radius, 0)], paint, sides)


def ring(radius, thickness, paint, sides=8):
    profile = [(radius - thickness, 0), (radius + thickness / 2, -thickness), (radius + thickness / 2, thickness)]
    return lathe(profile + profile[:1], paint, sides)


def gem(radius, height, paint, sides=5):
    return lathe([(0, -height * 0.4), (radius, 0), (0, height * 0.6)], paint, sides).faceted()


def teardrop(radius, height, paint, sides=6):
    return lathe([(0, -radius), (radius * 0.85, -radius * 0.5), (radius, radius * 0.3), (0, height)], paint, sides)


def rod(start, end, radius, paint, tip=None, sides=5):
    """An open tube between two points, which narrows to the radius `tip`."""
    x, y, z = along = np.subtract(end, start)
    tube = lathe([(radius, 0), (radius if tip is None else tip, np.linalg.norm(along))], paint, sides)
    return tube.turn(x=math.degrees(math.atan2(math.hypot(x, z), y)), y=math.degrees(math.atan2(x, z))).at(*start)


def spike(start, end, radius, paint):
    return rod(start, end, radius, paint, tip=0)


def horn(path, radius, paint, sides=5):
    """A bent spike that narrows evenly along the path."""
    path = np.array(path, float)
    points, across, sides = [], np.array([0.1, 0, 1]), _fewer(sides, LEAST_SIDES)
    for centre, along, reach in zip(path, normalised(np.gradient(path, axis=0)), np.linspace(radius, 0, len(path))):
        across = normalised(across - along * (across @ along))
        for angle in np.linspace(0, 2 * math.pi, sides, endpoint=False):
            points.append(centre + reach * (across * math.cos(angle) + np.cross(along, across) * math.sin(angle)))
    return mesh(points, _walls(len(points), sides), paint)


def box(width, height, depth, paint, bevel=0):
    """Centred on the origin."""

    def outline(inset, y):
        x, z = width / 2 - inset, depth / 2 - inset
        return [(-x, y, z), (x, y, z), (x, y, -z), (-x, y, -z)]

    top = height / 2
    levels = [(bevel, -top), (0, bevel - top), (0, top - bevel), (bevel, top)] if bevel else [(0, -top), (0, top)]
    points = [point for level in levels for point in outline(*level)]
    last = len(points) - 4
    return mesh(points, _walls(len(points), 4) + [(3, 2, 1, 0), tuple(range(last, last + 4))], paint).faceted()


def decal(outline, paint):
    """A flat face towards +z. Its (x, y) points run anticlockwise and can all be seen from the first."""
    return mesh([(x, y, 0) for x, y in outline], [range(len(outline))], paint)


def oval(width, height, paint, sides=8):
    angles = np.linspace(0, 2 * math.pi, sides, endpoint=False)
    return decal([(width * math.cos(a), height * math.sin(a)) for a in angles], paint)


def blade(outline, thickness, paint):
    """A wing, leaf or blade: sharp along its anticlockwise (x, y) outline and thick in the middle."""
    count = len(outline)
    x, y = np.mean(outline, axis=0)
    points = [(*point, 0) for point in outline] + [(x, y, thickness / 2), (x, y, -thickness / 2)]
    front = [(count, i, (i + 1) % count) for i in range(count)]
    back = [(count + 1, (i + 1) % count, i) for i in range(count)]
    return mesh(points, front + back, paint).faceted()


def star(radius, paint, points=5, inner=0.5):
    angles = np.linspace(0, 2 * math.pi, 2 * points, endpoint=False)
    reaches = [radius, radius * inner] * points
    return blade([(-r * math.sin(a), r * math.cos(a)) for r, a in zip(reaches, angles)], radius * 0.6, paint)
