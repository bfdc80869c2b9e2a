#pragma once

#include "engine/anim/tween.h"
#include "engine/ui/image.h"

namespace Vorn::Tweens {

// Fades the object and all below it, through a CanvasGroup that it is given if need be.
Tween Fade(Object& object, float alpha, float duration);
Tween Tint(Image& image, Color color, float duration);

}  // namespace Vorn::Tweens
