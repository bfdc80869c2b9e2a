/*
 * Takes queued events at the start of a frame, updates the state that is polled, and fires the
 * matching event for listeners. Delivery stops early around presses and releases of the pointer,
 * and what remains waits in the queue for a later frame.
 */
#include "engine/input/input.h"

#include <array>

namespace Vorn {

std::optional<Key> KeyNamed(std::string_view name) {
    constexpr std::array<std::string_view, 18> NAMES{"Escape", "Return", "Backspace", "Delete", "Tab",  "Space",
                                                     "Left",   "Right",  "Up",        "Down",   "Home", "End",
                                                     "A",      "C",      "D",         "S",      "W",    "X"};
    const auto found = std::ranges::find(NAMES, name);
    if (found == NAMES.end()) return std::nullopt;
    // The index is the key itself, so NAMES must keep the order of the enum: "Left" stands at 6,
    // as Key::Left does.
    return static_cast<Key>(found - NAMES.begin());
}

void Input::OnFrameStart() {
    pointerChanged = pointerMoved = false;
    // A press or release ends the loop, so a click queued whole takes two frames.
    while (!queue.empty() && !pointerChanged) {
        // A quick flick is seen where it ended, still held, for one frame before its release.
        const auto* pointer = std::get_if<PointerEvent>(&queue.front());
        if (pointer && pointer->phase == PointerEvent::Phase::Up && pointerMoved) return;

        const InputEvent event = std::move(queue.front());
        queue.pop_front();
        std::visit([this](const auto& each) { Deliver(each); }, event);
    }
}

void Input::Deliver(const PointerEvent& event) {
    pointerPosition = event.position;
    if (event.phase == PointerEvent::Phase::Move) {
        pointerMoved = true;
    } else {
        const bool down = event.phase == PointerEvent::Phase::Down;
        // A second press, or a release with nothing held, updates the position but fires nothing.
        if (down == pointerHeld) return;
        pointerHeld = down;
        pointerChanged = true;
    }
    onPointer.Fire(event);
}

void Input::Deliver(const KeyEvent& event) {
    heldKeys = event.down ? heldKeys | Bit(event.key) : heldKeys & ~Bit(event.key);
    // A repeated press leaves the held bit as it is, yet fires again. A release is seen only by
    // polling.
    if (event.down) onKeyDown.Fire(event.key);
}

}  // namespace Vorn
