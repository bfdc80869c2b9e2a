#pragma once

#include "engine/ui/canvas.h"

namespace Vorn {

// Adapts its object's canvas to the shape of the safe area: a narrow screen gets more height, a wide one more width.
class CanvasMatch : public Component {
public:
    Vec2 shrinkResolution{960, 1280};
    Vec2 expandResolution{720, 1280};
    // Optional: draws above the bottom `matchCameraHeight` units of the canvas.
    Handle<Camera> matchCamera;
    float matchCameraHeight = 828;

    // Answers whether it changed the canvas.
    bool Match();
    Vec2 CanvasResolution() const { return canvasResolution; }

private:
    void OnCreated() override { Match(); }
    void OnFrame(float) override { Match(); }

    Vec2 screenSize{0};
    Vec2 canvasResolution{0};
};

}  // namespace Vorn
