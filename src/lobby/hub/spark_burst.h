/*
 * Describes a one-shot particle effect in a single call, leaving only the parent and the colour to
 * the caller.
 */
#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// Sparks that fly from the middle of the parent on every Play.
inline Piece<ParticleSystem> BuildSparkBurst(Layout parent, Color color) {
    // Each burst throws 44 sparks that live between half a second and a second. They shrink to a
    // fifth, so one of size 84 ends at 16.8, while the colour fades towards an alpha of 0.3.
    return parent.Particles("SparkBurst", {.sprite = "UI/kit/spark",
                                           .burst = 44,
                                           .lifetime = {0.5f, 1.0f},
                                           .size = {36, 84},
                                           .endScale = 0.2f,
                                           .speed = {260, 900},
                                           .gravity = {0, 220, 0},
                                           .drag = 3,
                                           .spin = 240,
                                           .startColor = color,
                                           .endColor = color.WithAlpha(0.3f),
                                           .playsWhenEnabled = false});
}

}  // namespace Vorn
