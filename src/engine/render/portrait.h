#pragma once

#include "engine/render/sprite.h"

namespace Vorn {

struct PortraitFraming {
    Vec2 size{256};
    float yaw = 25;    // Degrees that the model is turned from facing the viewer.
    float pitch = 12;  // Degrees that the viewer looks down.
    float zoom = 1;    // At 1 the whole model just fits. Zooming in keeps its top in view.
    Color teamColor;
    Color outlineColor = Color::Black();
};

// An outlined picture of the model in its "Idle" pose, rendered when it is first drawn. Null when there is no such
// model.
Sprite PortraitOf(const std::string& model, const PortraitFraming& framing);

}  // namespace Vorn
