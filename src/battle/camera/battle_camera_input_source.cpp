#include "battle/camera/battle_camera_input_source.h"

#include "engine/ui/pointer.h"

namespace Vorn {

void BattleCameraInputSource::OnFrame(float) {
    const Input& input = World::Get<Input>();
    const Vec2 before = std::exchange(lastPosition, input.PointerPosition());
    // A finger that comes down has not travelled from where the last one left.
    travel = input.PointerWentDown() ? Vec2{0} : lastPosition - before;

    Keys held;
    for (size_t key = 0; key < held.size(); ++key) held[key] = input.IsKeyHeld(static_cast<Key>(key));
    changedKeys = held ^ std::exchange(heldKeys, held);
}

bool BattleCameraInputSource::IsViewingActivated() const {
    if (!IsEnabled()) return false;
    const bool usesPointer = ViewActivator == Activator::FirstButton || ViewActivator == Activator::EitherButton;
    return ViewActivator == Activator::Always || (usesPointer && World::Get<Input>().IsPointerHeld());
}

bool BattleCameraInputSource::IsPointerOnArea() const {
    if (!IsEnabled()) return false;
    const Object* hit = Pointer::HitTest(World::Get<Input>().PointerPosition());
    return hit && hit->name == AREA_NAME;
}

}  // namespace Vorn
