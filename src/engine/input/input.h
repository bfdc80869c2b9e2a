#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/math.h"
#include "engine/scene/event.h"
#include "engine/scene/world.h"

namespace Vorn {

enum class Key { Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, A, C, D, S, W, X };

std::optional<Key> KeyNamed(std::string_view name);

// Positions are window pixels from the bottom left.
struct PointerEvent {
    enum class Phase { Down, Move, Up };
    Phase phase;
    Vec2 position;
};

struct WheelEvent {
    Vec2 position;
    float notches;  // Positive away from the player.
};

struct KeyEvent {
    Key key;
    bool down = true;
};

// The mouse's second button, which is no pointer of its own.
struct SecondButtonEvent {
    bool down = true;
};

// One axis of a game pad's stick, from -1 to 1; right and up are positive.
struct StickEvent {
    bool vertical = false;
    float value = 0;
    bool right = false;  // The right stick; else the left.
};

struct TextEvent {
    std::string text;
    bool composing = false;  // The input method's unfinished text, which the next text event replaces.
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, SecondButtonEvent, StickEvent>;

// What the player does, fed by the window or the driver: World::Get<Input>(). There is one pointer.
class Input : public System {
public:
    // Events are delivered at the start of a frame. A press and its release never share one, so polling sees both.
    void Push(InputEvent event) { queue.push_back(std::move(event)); }
    bool IsIdle() const { return queue.empty(); }

    Vec2 PointerPosition() const { return pointerPosition; }
    bool IsPointerHeld() const { return pointerHeld; }
    bool PointerWentDown() const { return pointerChanged && pointerHeld; }
    bool PointerWentUp() const { return pointerChanged && !pointerHeld; }
    bool IsKeyHeld(Key key) const { return heldKeys & Bit(key); }
    bool IsSecondButtonHeld() const { return secondButtonHeld; }
    Vec2 LeftStick() const { return leftStick; }
    Vec2 RightStick() const { return rightStick; }

    Event<const PointerEvent&> onPointer;
    Event<const WheelEvent&> onWheel;
    Event<Key> onKeyDown;
    Event<const TextEvent&> onText;

    // Where text is being typed, while it is: the window turns the input method on and puts it there.
    std::optional<Rect> typingArea;

private:
    static unsigned Bit(Key key) { return 1U << static_cast<int>(key); }

    void OnFrameStart() override;
    void Deliver(const PointerEvent& event);
    void Deliver(const WheelEvent& event) { onWheel.Fire(event); }
    void Deliver(const KeyEvent& event);
    void Deliver(const TextEvent& event) { onText.Fire(event); }
    void Deliver(const SecondButtonEvent& event) { secondButtonHeld = event.down; }
    void Deliver(const StickEvent& event) {
        (event.right ? rightStick : leftStick)[event.vertical ? 1 : 0] = event.value;
    }

    std::deque<InputEvent> queue;
    Vec2 pointerPosition{0};
    unsigned heldKeys = 0;
    Vec2 leftStick{0};
    Vec2 rightStick{0};
    bool secondButtonHeld = false;
    bool pointerHeld = false;
    bool pointerChanged = false;
    bool pointerMoved = false;
};

}  // namespace Vorn
