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
from units import cold, dark, fire, light, poison

FOLDERS = {
    "Unit/model": {unit.__name__: unit() for element in (fire, cold, poison, light, dark) for unit in element.UNITS},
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
