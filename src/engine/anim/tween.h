#pragma once

#include <memory>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace Vorn {

namespace Detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };

// Refers to a change that runs over time. It starts by itself later in the frame that made it, reads its starting value
// then, and ends with its owner. Dropping the reference changes nothing; calls on a finished tween do nothing.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    // `apply` gets the eased progress, from 0 to 1; `begin` runs once before it.
    Tween(Owner owner, float duration, std::function<void(float)> apply, Action begin = nullptr);

    Tween SetEase(Ease ease) const;  // OutQuad unless set.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // The action runs only while its own owner lives too.
    Tween OnComplete(Owner owner, Action action) const;

    bool IsActive() const;
    // With `complete` it first jumps to its end and runs its callbacks.
    void Kill(bool complete = false) const;

protected:
    friend class Sequence;

    std::weak_ptr<Detail::TweenState> state;
};

// Plays tweens and calls on one timeline. It takes over the tweens it is given, which must not loop for ever.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    Sequence Append(const Tween& tween) const;
    // Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
};

// The common tweens. Those of an object are owned by it.
namespace Tweens {

Tween Value(Owner owner, float from, float to, float duration, std::function<void(float)> set);
Tween Move(Object& object, Vec3 worldPosition, float duration);
Tween MoveLocal(Object& object, Vec3 localPosition, float duration);
Tween Scale(Object& object, Vec3 scale, float duration);
inline Tween Scale(Object& object, float scale, float duration) {
    return Scale(object, Vec3{scale}, duration);
}
Tween Rotate(Object& object, Quat localRotation, float duration);
// Along a smooth curve from where the object is through the world points.
Tween Path(Object& object, std::vector<Vec3> points, float duration);
// Swings out by `amount` and dies down, `vibrato` swings a second. An elasticity of 1 swings as far back, 0 not at all.
Tween PunchScale(Object& object, float amount, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Object& object, Vec3 amount, float duration, int vibrato = 10, float elasticity = 1);
Tween Shake(Object& object, float strength, float duration);

void KillAll(const Owner& owner, bool complete = false);

}  // namespace Tweens
}  // namespace Vorn
