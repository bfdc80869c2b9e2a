#pragma once

#include <bitset>

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace Vorn {

// What the player does to steer the battle's camera. Every answer is zero or false while it is disabled.
class BattleCameraInputSource : public Component {
public:
    static constexpr const char* AREA_NAME = "BattleCameraArea";

    enum class Activator { Always, FirstButton, SecondButton, EitherButton };

    Activator ViewActivator = Activator::SecondButton;

    float MovementX() const { return Axis(Key::Left, Key::Right); }
    float MovementY() const { return Axis(Key::Down, Key::Up); }
    float MovementSqr() const { return MovementX() * MovementX() + MovementY() * MovementY(); }
    // How far the pointer has moved in this frame, in window pixels. Sideways it counts only on the camera area.
    float ViewX() const { return IsPointerOnArea() ? travel.x : 0; }
    float ViewY() const { return IsEnabled() ? travel.y : 0; }
    bool IsViewingActivated() const;
    bool IsPointerOnArea() const;

    bool IsPressed(Key key) const { return IsEnabled() && World::Get<Input>().IsKeyHeld(key); }
    bool IsReleased(Key key) const { return IsEnabled() && !World::Get<Input>().IsKeyHeld(key); }
    bool IsJustPressed(Key key) const { return IsPressed(key) && changedKeys[static_cast<size_t>(key)]; }
    bool IsJustReleased(Key key) const { return IsReleased(key) && changedKeys[static_cast<size_t>(key)]; }

private:
    using Keys = std::bitset<32>;

    void OnFrame(float) override;
    float Axis(Key less, Key more) const { return (IsPressed(more) ? 1.0f : 0.0f) - (IsPressed(less) ? 1.0f : 0.0f); }

    Vec2 lastPosition{0};
    Vec2 travel{0};
    Keys heldKeys;
    Keys changedKeys;
};

}  // namespace Vorn
