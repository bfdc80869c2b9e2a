/*
 * Builds the ready-made tweens by handing the Tween constructor a function of the progress. Those
 * of an object go through one helper that pairs a getter, a setter and a shape: the getter fills a
 * shared start value when the tween begins, and on each step the shape turns that value and the
 * progress into what the setter gets. Because the start is read at the beginning and not at the
 * call, a delayed tween sets off from wherever the object is by then.
 */
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/base/random.h"

namespace Vorn::Tweens {
namespace {

// A tween of one property of an object: `shape` gets the value that it had at the start, and the progress.
template <class T, class Shape>
Tween Animate(Object& object, T (Object::*get)() const, void (Object::*set)(T), float duration, Shape shape) {
    // Both lambdas copy their captures, so the start sits behind a shared pointer: the one that
    // begins the tween writes it, the other reads it.
    const auto start = std::make_shared<T>();
    return {object, duration, [=, &object](float t) { (object.*set)(shape(*start, t)); },
            [=, &object] { *start = (object.*get)(); }};
}

auto Towards(Vec3 target) {
    return [target](Vec3 start, float t) { return glm::mix(start, target, t); };
}

auto Punch(Vec3 amount, float duration, int vibrato, float elasticity) {
    // A whole number of half-waves makes the sine end at zero: 0.5 seconds at a vibrato of 10 give
    // 5. At least 2 are kept, so that even a very short punch goes out and back.
    const auto swings = static_cast<float>(std::max(2, TruncateToInt(duration * static_cast<float>(vibrato))));
    return [=](Vec3 start, float t) {
        // The envelope falls from 1 to 0, with 0.75 left at half time, so the last step lands on
        // the start value.
        const float swing = std::sin(t * swings * PI) * (1 - t * t);
        return start + amount * (swing < 0 ? swing * elasticity : swing);
    };
}

// Runs from b at t = 0 to c at t = 1. The outer points only set the slopes, (c - a) / 2 at b and
// (d - b) / 2 at c, so that neighbouring pieces join without a kink.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

Tween Value(Owner owner, float from, float to, float duration, std::function<void(float)> set) {
    // The end value is passed as it is, because the interpolation can miss it by a rounding error.
    return {std::move(owner), duration, [=, set = std::move(set)](float t) { set(t == 1 ? to : Lerp(from, to, t)); }};
}

Tween Move(Object& object, Vec3 worldPosition, float duration) {
    return Animate(object, &Object::Position, &Object::SetPosition, duration, Towards(worldPosition));
}

Tween MoveLocal(Object& object, Vec3 localPosition, float duration) {
    return Animate<Vec3>(object, &Object::LocalPosition, &Object::SetLocalPosition, duration, Towards(localPosition));
}

Tween Scale(Object& object, Vec3 scale, float duration) {
    return Animate<Vec3>(object, &Object::LocalScale, &Object::SetLocalScale, duration, Towards(scale));
}

Tween Rotate(Object& object, Quat localRotation, float duration) {
    return Animate(object, &Object::LocalRotation, &Object::SetLocalRotation, duration,
                   [=](Quat start, float t) { return glm::slerp(start, localRotation, t); });
}

Tween Path(Object& object, std::vector<Vec3> points, float duration) {
    return Animate(
        object, &Object::Position, &Object::SetPosition, duration, [points = std::move(points)](Vec3 start, float t) {
            const int count = static_cast<int>(points.size());
            // Index 0 is the start and 1 to count are the points. Indices beyond either end repeat
            // the end point, and with no points the object stays at its start.
            const auto at = [&](int i) { return i <= 0 || count == 0 ? start : points[std::min(i, count) - 1]; };
            // Each piece gets an equal share of the progress, whatever its length. With three
            // points, t = 0.5 gives 1.5: halfway from the first point to the second.
            const float along = Clamp01(t) * static_cast<float>(count);
            const int i = FloorToInt(along);
            return CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), along - static_cast<float>(i));
        });
}

Tween PunchScale(Object& object, float amount, float duration, int vibrato, float elasticity) {
    // The shape dies down by itself; the default ease on top would crowd the swings into the
    // beginning.
    return Animate<Vec3>(object, &Object::LocalScale, &Object::SetLocalScale, duration,
                         Punch(Vec3{amount}, duration, vibrato, elasticity))
        .SetEase(Ease::Linear);
}

Tween PunchPosition(Object& object, Vec3 amount, float duration, int vibrato, float elasticity) {
    return Animate<Vec3>(object, &Object::LocalPosition, &Object::SetLocalPosition, duration,
                         Punch(amount, duration, vibrato, elasticity))
        .SetEase(Ease::Linear);
}

Tween Shake(Object& object, float strength, float duration) {
    return Animate<Vec3>(
        object, &Object::LocalPosition, &Object::SetLocalPosition, duration, [strength](Vec3 start, float t) {
            // The offset is taken from the start and not from the last position, so the shaking
            // cannot drift.
            return start + Vec3{Random::Range(-strength, strength), Random::Range(-strength, strength), 0} * (1 - t);
        });
}

}  // namespace Vorn::Tweens
