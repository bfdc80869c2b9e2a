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
    bool IsXboxControllerEnabled = false;  // Whether a game pad's sticks move and view too, when nothing else does.

    float MovementX() const { return Movement({Key::A, Key::Left}, {Key::D, Key::Right}, 0); }
    float MovementY() const { return Movement({Key::S, Key::Down}, {Key::W, Key::Up}, 1); }
    float MovementSqr() const { return MovementX() * MovementX() + MovementY() * MovementY(); }
    // How far the pointer has moved in this frame, in window pixels, else how far the right stick is pushed, scaled to
    // the frame. The pointer counts sideways only on the camera area.
    float ViewX() const { return View(IsPointerOnArea() ? travel.x : 0, 0); }
    float ViewY() const { return View(IsEnabled() ? travel.y : 0, 1); }
    bool IsViewingActivated() const;
    bool IsPointerOnArea() const;

    bool IsPressed(Key key) const { return IsEnabled() && World::Get<Input>().IsKeyHeld(key); }
    bool IsReleased(Key key) const { return IsEnabled() && !World::Get<Input>().IsKeyHeld(key); }
    bool IsJustPressed(Key key) const { return IsPressed(key) && changedKeys[static_cast<size_t>(key)]; }
    bool IsJustReleased(Key key) const { return IsReleased(key) && changedKeys[static_cast<size_t>(key)]; }

private:
    using Keys = std::bitset<32>;
    // A letter and an arrow that move the same way.
    using KeyPair = std::pair<Key, Key>;

    void OnFrame(float) override;
    bool IsPressed(KeyPair keys) const { return IsPressed(keys.first) || IsPressed(keys.second); }
    float Movement(KeyPair less, KeyPair more, int stickAxis) const;
    float View(float byPointer, int stickAxis) const;
    bool IsPadOn() const { return IsXboxControllerEnabled && IsEnabled(); }

    Vec2 lastPosition{0};
    Vec2 travel{0};
    float frameTime = 0;
    Keys heldKeys;
    Keys changedKeys;
};

}  // namespace Vorn
