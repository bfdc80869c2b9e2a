"""Writes every model of the game as a .glb file below the resource folder that is given."""

import sys
from pathlib import Path

import ammo
import chests
import formations
import maps
import props
import towers
from kit import gltf
from kit.shapes import detail
from units import cold, dark, fire, light, poison

# The field shows many units small at once, and the software renderer pays for each triangle; cards show the full ones.
FIELD_DETAIL = 0.45


def units():
    return {unit.__name__: unit() for element in (fire, cold, poison, light, dark) for unit in element.UNITS}


with detail(FIELD_DETAIL):
    FIELD_UNITS = units()

FOLDERS = {
    "Unit/model": units(),
    "Unit/field": FIELD_UNITS,
    "Unit/point": formations.MODELS,
    "Tower/model": towers.MODELS,
    "Ammo": ammo.MODELS,
    "Prop": chests.MODELS | maps.DIORAMAS | props.MODELS,
    "Map": maps.FIELDS,
}

if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: build.py OUTPUT_FOLDER")
    for folder, models in FOLDERS.items():
        for name, model in models.items():
            gltf.write(model, Path(sys.argv[1], folder, name + ".glb"))
