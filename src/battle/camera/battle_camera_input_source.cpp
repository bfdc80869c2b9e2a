/*
 * Samples the pointer and the keys once a frame and answers the camera's steering questions.
 * OnFrame keeps the pointer's travel, the frame's length and the keys that changed, and the
 * queries combine these with live input. The pad's sticks fill in when the keys or the pointer
 * give nothing.
 */
#include "battle/camera/battle_camera_input_source.h"

#include "engine/ui/pointer.h"

namespace Vorn {

// The right stick's push reads as a view input per frame at 60 frames a second.
constexpr float STICK_FRAME_TIME = 0.01666f;

void BattleCameraInputSource::OnFrame(float deltaTime) {
    frameTime = deltaTime;
    const Input& input = World::Get<Input>();
    const Vec2 before = std::exchange(lastPosition, input.PointerPosition());
    // A finger that comes down has not travelled from where the last one left.
    travel = input.PointerWentDown() ? Vec2{0} : lastPosition - before;

    Keys held;
    for (size_t key = 0; key < held.size(); ++key) held[key] = input.IsKeyHeld(static_cast<Key>(key));
    // The exclusive or leaves a bit for each key whose state differs from the last frame, which is
    // what tells a fresh press from a held key.
    changedKeys = held ^ std::exchange(heldKeys, held);
}

float BattleCameraInputSource::Movement(KeyPair less, KeyPair more, int stickAxis) const {
    // Opposite keys cancel to 0, and then an enabled pad's stick decides.
    const float byKeys = (IsPressed(more) ? 1.0f : 0.0f) - (IsPressed(less) ? 1.0f : 0.0f);
    if (byKeys != 0 || !IsPadOn()) return byKeys;
    return World::Get<Input>().LeftStick()[stickAxis];
}

float BattleCameraInputSource::View(float byPointer, int stickAxis) const {
    if (byPointer != 0 || !IsPadOn()) return byPointer;
    // At 30 frames a second the factor is about 2, so a steady push turns the view equally far per
    // second at either rate.
    return World::Get<Input>().RightStick()[stickAxis] * (frameTime / STICK_FRAME_TIME);
}

bool BattleCameraInputSource::IsViewingActivated() const {
    if (!IsEnabled()) return false;
    const Input& input = World::Get<Input>();
    // The right stick counts as viewing whatever ViewActivator asks for.
    if (IsPadOn() && input.RightStick() != Vec2{0}) return true;
    switch (ViewActivator) {
        case Activator::Always: return true;
        case Activator::FirstButton: return input.IsPointerHeld();
        case Activator::SecondButton: return input.IsSecondButtonHeld();
        case Activator::EitherButton: return input.IsPointerHeld() || input.IsSecondButtonHeld();
    }
    return false;
}

bool BattleCameraInputSource::IsPointerOnArea() const {
    if (!IsEnabled()) return false;
    const Object* hit = Pointer::HitTest(World::Get<Input>().PointerPosition());
    return hit && hit->name == AREA_NAME;
}

}  // namespace Vorn
