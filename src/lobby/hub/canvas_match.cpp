/*
 * Recomputes the canvas scaling and the optional camera's viewport whenever the whole-pixel size
 * of the safe area changes.
 */
#include "lobby/hub/canvas_match.h"

#include "engine/device/device.h"

namespace Vorn {

bool CanvasMatch::Match() {
    const Vec2 size = glm::trunc(World::Get<Device>().SafeArea().Size());
    // An empty area returns before the exchange, so the last real size stays remembered.
    if (size.x <= 0 || size.y <= 0 || std::exchange(screenSize, size) == size) return false;

    const float aspect = size.x / size.y;
    const bool narrow = expandResolution.x / expandResolution.y > aspect;
    // A 900x2000 area has aspect 0.45, below 0.5625, and gets 720x1600. At 0.7 the result is
    // 896x1280.
    canvasResolution = narrow ? Vec2{expandResolution.x, expandResolution.x / aspect}
                              : Vec2{aspect * shrinkResolution.y, shrinkResolution.y};

    // A desktop window can be wider than any tablet, and shrinking would then cut the height short.
    const bool tooWide = aspect > shrinkResolution.x / shrinkResolution.y;
    Canvas& canvas = *GetObject().Get<Canvas>();
    canvas.match = narrow || tooWide ? Canvas::Match::Expand : Canvas::Match::Shrink;
    canvas.referenceSize = narrow ? expandResolution : shrinkResolution;
    canvas.FitWindow();

    // With 1600 units of height the camera starts at 828 / 1600 = 0.5175.
    const float below = matchCameraHeight / canvasResolution.y;
    if (matchCamera) matchCamera->viewport = {0, below, 1, 1 - below};
    return true;
}

}  // namespace Vorn
