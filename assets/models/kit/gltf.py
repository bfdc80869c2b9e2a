"""Writes a model as binary glTF 2."""

import json
import struct

import numpy as np

from kit import trim
from kit.model import ORIGIN

MATERIALS = ["plain", "team", "glow"]
FLOAT, UNSIGNED_SHORT = 5126, 5123
# Players blend keys linearly, so each step between two poses is cut into eased pieces.
EASED_STEPS = [(0.25, 0.16), (0.75, 0.84), (1, 1)]


def _quaternion(turn):
    (cx, cy, cz), (sx, sy, sz) = np.cos(np.radians(turn) / 2), np.sin(np.radians(turn) / 2)
    return (
        cy * sx * cz + sy * cx * sz,
        sy * cx * cz - cy * sx * sz,
        cy * cx * sz - sy * sx * cz,
        cy * cx * cz + sy * sx * sz,
    )


def _eased(times, poses):
    poses = np.array(poses, float)
    keys = [(times[0], poses[0])]
    for start, end, before, after in zip(times, times[1:], poses, poses[1:]):
        keys += [(start + (end - start) * t, before + (after - before) * amount) for t, amount in EASED_STEPS]
    return [time for time, _ in keys], np.array([value for _, value in keys])


class _Writer:
    def __init__(self, model):
        self.model = model
        self.names = list(model.parts)
        self.data = bytearray()
        self.views, self.accessors, self.meshes = [], [], []

    def document(self):
        nodes = [self._node(name) for name in self.names]
        animations = [self._animation(name, clip) for name, clip in self.model.clips.items()]
        document = {
            "asset": {"version": "2.0"},
            "scenes": [{"nodes": self._children(None)}],
            "nodes": nodes,
            "meshes": self.meshes,
            "materials": [{"name": name} for name in MATERIALS],
            "animations": animations,
            "accessors": self.accessors,
            "bufferViews": self.views,
            "buffers": [{"byteLength": len(self.data)}] if self.data else [],
        }
        return {"scene": 0, **{key: value for key, value in document.items() if value}}

    def _children(self, parent):
        return [i for i, part in enumerate(self.model.parts.values()) if part.parent == parent]

    def _offset(self, name):
        part = self.model.parts[name]
        return np.subtract(part.pivot, self.model.parts[part.parent].pivot if part.parent else ORIGIN).astype(float)

    def _node(self, name):
        part = self.model.parts[name]
        node = {"name": name, "translation": self._offset(name).tolist()}
        if children := self._children(name):
            node["children"] = children
        if surfaces := part.shape.at(*np.negative(part.pivot)).surfaces:
            groups = [[surface for surface in surfaces if surface.material == material] for material in MATERIALS]
            node["mesh"] = len(self.meshes)
            self.meshes.append({"primitives": [self._primitive(group) for group in groups if group]})
        return node

    def _primitive(self, surfaces):
        materials, points, normals, colours, triangles = zip(*surfaces)
        starts = np.cumsum([0] + [len(each) for each in points])
        indices = np.concatenate([each + start for each, start in zip(triangles, starts)])
        vertices = np.hstack([np.concatenate(values) for values in (points, normals, colours)])
        vertices, indices = trim.welded(vertices, indices.ravel())
        if len(vertices) > 0xFFFF:
            raise ValueError("a part has too many vertices; split it")
        attributes = zip(("POSITION", "NORMAL", "COLOR_0"), np.hsplit(vertices, 3))
        return {
            "attributes": {name: self._accessor(values) for name, values in attributes},
            "indices": self._accessor(indices, UNSIGNED_SHORT),
            "material": MATERIALS.index(materials[0]),
        }

    def _animation(self, name, clip):
        samplers, channels = [], []
        for part, poses in clip.tracks.items():
            if part not in self.names:
                continue
            if len(poses) != len(clip.times):
                raise ValueError(f"{name}: {part} needs a pose for each time")
            times, values = _eased(clip.times, poses)
            clock = self._accessor(times)
            paths = {
                "rotation": [_quaternion(turn) for turn in values[:, 0]],
                "translation": values[:, 1] + self._offset(part),
                "scale": values[:, 2],
            }
            for (path, keys), changes in zip(paths.items(), np.any(values != (ORIGIN, ORIGIN, (1, 1, 1)), axis=(0, 2))):
                if changes or (path == "rotation" and not samplers):
                    channels.append(
                        {"sampler": len(samplers), "target": {"node": self.names.index(part), "path": path}}
                    )
                    samplers.append({"input": clock, "output": self._accessor(keys)})
        extras = {"loop": clip.loop, "events": [{"time": time, "name": event} for time, event in sorted(clip.events)]}
        return {"name": name, "samplers": samplers, "channels": channels, "extras": extras}

    def _accessor(self, values, component=FLOAT):
        values = np.array(values, "<f4" if component == FLOAT else "<u2").reshape(len(values), -1)
        self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": values.nbytes})
        self.data += values.tobytes() + bytes(-values.nbytes % 4)
        self.accessors.append(
            {
                "bufferView": len(self.views) - 1,
                "componentType": component,
                "count": len(values),
                "type": {1: "SCALAR", 3: "VEC3", 4: "VEC4"}[values.shape[1]],
                "min": values.min(axis=0).tolist(),
                "max": values.max(axis=0).tolist(),
            }
        )
        return len(self.accessors) - 1


def write(model, path):
    writer = _Writer(model)
    text = json.dumps(writer.document(), separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text
    if writer.data:
        chunks += struct.pack("<I4s", len(writer.data), b"BIN\0") + writer.data
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
