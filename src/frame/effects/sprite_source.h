/*
 * Holds the settings of one atlas source picture, which starts as just created and dirty, and a
 * division that accepts a zero divisor.
 */
#pragma once

#include <string>

#include "engine/base/math.h"

namespace Vorn {

enum class SpFlag { None, JustCreated, MarkedForDestruction };
enum class SpPadStyle { Transparent, Clamp, Repeat };

// Describes one source picture of a sprite atlas.
struct SpSource {
    SpFlag Flag = SpFlag::JustCreated;
    std::string Identifier;
    bool Dirty = true;
    bool Trim = false;
    int PadSize = 0;
    SpPadStyle PadStyle = SpPadStyle::Transparent;
    bool UseCustomPivot = false;
    Vec2 CustomPivot{0.5f};
    bool UseCustomBorder = false;
    Vec4 CustomBorder{0};
};

namespace SpHelper {

// A zero divisor gives 0 instead of infinity or NaN.
inline float Divide(float a, float b) {
    return b == 0 ? 0 : a / b;
}

}  // namespace SpHelper
}  // namespace Vorn
