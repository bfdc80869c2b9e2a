/*
 * Builds tweens that move a single field to a target from the value it holds when its start is
 * stored.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas.h"

namespace Vorn::Tweens {
namespace {

// The field is captured by reference, so it has to outlive the tween's callbacks. Both callbacks
// share one start through the pointer, and t == 1 assigns the target itself, free of rounding.
template <class T>
Tween Blend(Object& owner, T& field, T target, float duration) {
    const auto start = std::make_shared<T>();
    return {owner, duration, [=, &field](float t) { field = t == 1 ? target : Lerp(*start, target, t); },
            [=, &field] { *start = field; }};
}

}  // namespace

Tween Fade(Object& object, float alpha, float duration) {
    return Blend(object, object.GetOrAdd<CanvasGroup>().alpha, alpha, duration);
}

Tween Tint(Image& image, Color color, float duration) {
    return Blend(image.GetObject(), image.color, color, duration);
}

}  // namespace Vorn::Tweens
