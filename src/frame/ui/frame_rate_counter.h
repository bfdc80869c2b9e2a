#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// Shows the frames a second in a corner of the screen.
class FrameRateCounter : public Component {
public:
    static FrameRateCounter& Build(Layout ui);

    void SetShown(bool shown) { label->GetObject().SetActive(shown); }
    // Drawing a circle with the pointer shows or hides it.
    bool circleGesture = false;

private:
    void OnFrame(float dt) override;
    void FollowGesture();

    Handle<Label> label;
    float elapsed = 0;
    int frames = 0;
    Vec2 lastPoint{0};
    Vec2 heading{0};
    float turned = 0;
};

}  // namespace Vorn
