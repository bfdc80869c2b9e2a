#pragma once

#include "engine/scene/object.h"

namespace Vorn {

// Shows the object, stretches it upwards and back that many times, and hides it again. Nothing for null.
void PulseHighlight(Object* highlight, int loops = 4, float stretch = 1.1f, float seconds = 0.5f);

// Swells the object for a moment, to say that what it shows has changed.
void Bounce(Object& object, float scale = 1.35f);

}  // namespace Vorn
