"""Takes out what nobody would see. A software renderer pays for every vertex and triangle, hidden or not."""

import numpy as np

from kit.shapes import Shape, face_normals, normalised

# Anything simpler is a flat mark or a thin spike, which covers nothing.
FEWEST_COVERING_FACES = 12
MARGIN = 1e-3


def _planes(surface):
    normals = normalised(face_normals(surface.points, surface.triangles))
    return normals, np.sum(normals * surface.points[surface.triangles[:, 0]], axis=1)


def _inside(points, cover):
    normals, offsets = _planes(cover)
    # The faces of a closed solid add up to nothing. Any other sum is the axis along which it is open.
    axis = face_normals(cover.points, cover.triangles).sum(axis=0)
    if np.linalg.norm(axis) > MARGIN:
        lids = normalised(np.array([axis, -axis]))
        normals, offsets = np.vstack([normals, lids]), np.append(offsets, (cover.points @ lids.T).max(axis=0))
    bounded = np.all((points > cover.points.min(axis=0)) & (points < cover.points.max(axis=0)), axis=1)
    return bounded & np.all(points @ normals.T < offsets - MARGIN, axis=1)


def _keeping(shape, keep):
    kept = (surface._replace(triangles=surface.triangles[keep(surface)]) for surface in shape.surfaces)
    return Shape(surface for surface in kept if len(surface.triangles))


def without_buried(shape):
    """Drops the triangles that lie wholly within another solid of the same rigid shape."""
    covers = [surface for surface in shape.surfaces if len(surface.triangles) >= FEWEST_COVERING_FACES]

    def exposed(surface):
        buried = np.zeros(len(surface.triangles), bool)
        for cover in covers:
            buried |= _inside(surface.points, cover)[surface.triangles].all(axis=1)
        return ~buried

    return _keeping(shape, exposed)


def seen_from(shape, eyes):
    """Drops the triangles that turn their back on all of these points, and so on any point between them."""

    def facing(surface):
        normals, offsets = _planes(surface)
        return np.any(np.array(eyes) @ normals.T > offsets, axis=0)

    return _keeping(shape, facing)


def welded(vertices, indices):
    """The vertices that are used, each once and in the order of first use, and the indices into them."""
    corners = vertices[indices].round(4) + 0.0
    _, first, kind = np.unique(corners, axis=0, return_index=True, return_inverse=True)
    order = np.argsort(first)
    return corners[first[order]], np.argsort(order)[kind]
