#pragma once

#include <optional>

#include "engine/input/input.h"

union SDL_Event;

namespace Vorn {

// What one of SDL's events means to the game, if anything. Internal to the engine.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, float screenHeight, float pixelsPerPoint);

}  // namespace Vorn
