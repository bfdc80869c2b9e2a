#pragma once

namespace Vorn {

// Each curve comes as a triple: slow at the start, slow at the end, slow at both.
enum class Ease {
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Linear,
    // clang-format on
};

// 0 at t = 0 and 1 at t = 1; some curves overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace Vorn
