/*
 * Plays short scale tweens on an object, killing those already running on it so that a repeated
 * call starts afresh.
 */
#include "battle/hud/highlight.h"

#include "engine/anim/tween.h"

namespace Vorn {

void PulseHighlight(Object* highlight, int loops, float stretch, float seconds) {
    if (!highlight) return;
    Tweens::KillAll(highlight);
    // A pulse killed halfway would otherwise leave its stretch behind.
    highlight->SetLocalScale(1);
    highlight->SetActive(true);
    Tweens::Scale(*highlight, Vec3{1, stretch, 1}, seconds)
        .SetLoops(loops, LoopType::Yoyo)
        .OnComplete(highlight, [highlight] { highlight->SetActive(false); });
}

void Bounce(Object& object, float scale) {
    Tweens::KillAll(object);
    object.SetLocalScale(scale);
    Tweens::Scale(object, 1, 0.3f).SetEase(Ease::OutBack);
}

}  // namespace Vorn
