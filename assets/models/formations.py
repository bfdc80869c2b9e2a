"""Where the bodies of one summon stand, as (x, z) from the spawn point."""

from kit.model import Model

PLACES = {
    "pair": [(-0.5, 0.2), (0.5, -0.2)],
    "trio": [(0, 0.55), (-0.6, -0.35), (0.6, -0.35)],
    "quad": [(0, 0.75), (-0.65, 0), (0.65, 0), (0, -0.75)],
    "five": [(0, 0.85), (-0.75, 0.2), (0.75, 0.2), (-0.45, -0.65), (0.45, -0.65)],
}


def _formation(places):
    model = Model()
    for number, (x, z) in enumerate(places):
        model.point(str(number), (x, 0, z))
    return model


MODELS = {name: _formation(places) for name, places in PLACES.items()}
