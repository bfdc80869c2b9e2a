/*
 * Averages the frame rate over about half a second for a corner label, which a circle drawn with
 * the pointer can toggle.
 */
#include "frame/ui/frame_rate_counter.h"

namespace Vorn {

FrameRateCounter& FrameRateCounter::Build(Layout ui) {
    const auto canvas = ui.Canvas("FrameRateCounter", Theme::CURTAIN_ORDER);
    auto& counter = canvas.Add<FrameRateCounter>();
    counter.label = canvas.Text("FrameRate", Theme::SMALL).Tint(Theme::GREEN).At(Anchor::BOTTOM_LEFT, {8, 4});
    return counter;
}

void FrameRateCounter::OnFrame(float dt) {
    constexpr float INTERVAL = 0.5f;
    if (circleGesture) FollowGesture();
    ++frames;
    elapsed += dt;
    if (elapsed < INTERVAL) return;
    // 30 frames in 0.5 seconds give 60 FPS, and both counts restart at zero.
    label->SetText(fmt::format("{:.0f} FPS", static_cast<float>(std::exchange(frames, 0)) / std::exchange(elapsed, 0)));
}

void FrameRateCounter::FollowGesture() {
    constexpr float STRIDE = 16;
    const auto& input = World::Get<Input>();
    const Vec2 step = input.PointerPosition() - lastPoint;
    if (!input.IsPointerHeld()) {
        // Only the label's object is switched off, so the counter keeps following the pointer and
        // another circle brings it back.
        if (std::abs(std::exchange(turned, 0)) >= 2 * PI) SetShown(!label->GetObject().IsActive());
        heading = Vec2{0};
    } else if (glm::length(step) < STRIDE) {
        return;
    } else {
        // The turn is signed, so opposite turns cancel out. A right angle adds PI / 2, and the
        // first stride adds 0 because the heading is still zero.
        turned += std::atan2(heading.x * step.y - heading.y * step.x, std::abs(glm::dot(heading, step)));
        heading = step;
    }
    lastPoint = input.PointerPosition();
}

}  // namespace Vorn
