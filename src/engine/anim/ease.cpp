#include "engine/anim/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace Vorn {
namespace {

float BounceOut(float t) {
    constexpr float GRAVITY = 7.5625f;
    const auto arc = [t](float middle, float lowest) {
        return GRAVITY * (t - middle / 2.75f) * (t - middle / 2.75f) + lowest;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Ease ease, float t) {
    constexpr float OVERSHOOT = 1.70158f;
    switch (ease) {
        case Ease::InSine: return 1 - std::cos(t * PI / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InBack: return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / 0.3f);
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        default: return t;
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    const int form = static_cast<int>(ease) % 3;
    const auto in = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return EaseIn(in, t);
    if (form == 1) return 1 - EaseIn(in, 1 - t);
    return t < 0.5f ? EaseIn(in, 2 * t) / 2 : 1 - EaseIn(in, 2 - 2 * t) / 2;
}

}  // namespace Vorn
