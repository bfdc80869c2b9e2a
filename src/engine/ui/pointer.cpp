/*
 * Finds what lies under the pointer and turns raw events into calls on controls and on drag, drop
 * and wheel handlers. A press records both a control to click and a handler to drag; passing the
 * drag threshold releases the control, so one press ends as either a click or a drag. Release
 * settles the click first, then the drop, then the drag's end, and clears the drag state for the
 * next press.
 */
#include "engine/ui/pointer.h"

#include <ranges>

#include "engine/ui/canvas.h"

namespace Vorn {
namespace {

// The nearest running component on the object or above it that is a T.
template <class T>
Component* NearestRunning(const Object* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            // The handler interfaces are not components, so the component itself is returned; it
            // can be kept in a handle and cast again later.
            if (component->IsRunning() && dynamic_cast<T*>(component.get())) return component.get();
        }
    }
    return nullptr;
}

// One forbidding group anywhere above is enough to refuse. A null object is allowed.
bool GroupsAllowInput(const Object* object) {
    for (; object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return true;
}

bool Catches(const Object& object, Vec2 position) {
    return std::ranges::any_of(object.Components(), [&](const auto& component) {
        const auto* target = dynamic_cast<const PointerTarget*>(component.get());
        // A reach of 10 lets a 40x40 object catch within 60x60. An object with an empty rectangle
        // catches nothing, whatever its reach.
        return target && target->IsRunning() && !object.WorldRect().IsEmpty() &&
               Edges::All(-target->extraReach).Shrink(object.LocalRect()).Contains(object.ToLocal({position, 0}));
    });
}

}  // namespace

void Control::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) OnInteractableChanged();
}

bool Control::CanBeOperated() const {
    return interactable && IsRunning() && GroupsAllowInput(&GetObject());
}

Pointer::Pointer() {
    auto& input = World::Get<Input>();
    input.onPointer.Add(this, &Pointer::OnPointer);
    input.onWheel.Add(this, [](const WheelEvent& wheel) {
        if (auto* handler = NearestRunning<IWheelHandler>(HitTest(wheel.position)))
            dynamic_cast<IWheelHandler&>(*handler).OnWheel(wheel.notches);
    });
}

Object* Pointer::HitTest(Vec2 position) {
    const auto items = World::Get<Canvases>().Flatten();
    // Walked from the end, so the last item that catches the point wins.
    for (const auto& item : std::views::reverse(items)) {
        if (item.blocksRays && item.clip.Contains(position) && Catches(*item.object, position)) return item.object;
    }
    return nullptr;
}

Control* Pointer::ControlAt(Vec2 position) {
    // A press stays with what caught it: a window's plate must not pass it up to the button behind the window.
    const Object* hit = HitTest(position);
    Control* control = hit ? hit->Get<Control>() : nullptr;
    return control && control->IsRunning() ? control : nullptr;
}

void Pointer::CancelClick() {
    // The handle is emptied before the call, so OnRelease comes once per press even if it leads
    // back here.
    if (Control* control = std::exchange(pressedControl, nullptr)) control->OnRelease();
}

void Pointer::OnPointer(const PointerEvent& event) {
    switch (event.phase) {
        case PointerEvent::Phase::Down: return Press(event.position);
        case PointerEvent::Phase::Move: return Move(event.position);
        case PointerEvent::Phase::Up: return Release(event.position);
    }
}

void Pointer::Press(Vec2 position) {
    drag = {position, position, Vec2{0}};
    pressedObject = HitTest(position);
    dragged = GroupsAllowInput(pressedObject) ? NearestRunning<IDragHandler>(pressedObject) : nullptr;
    Control* control = ControlAt(position);
    onPress.Fire(pressedObject);
    // Asked after the listeners have run, so one that disables the control also stops its press.
    if (!control || !control->CanBeOperated()) return;
    pressedControl = control;
    control->OnPress();
}

void Pointer::Move(Vec2 position) {
    if (!dragged) return;
    drag.delta = position - drag.position;
    // Updated below the threshold too, so the first delta covers just the latest step; the start
    // keeps the whole way.
    drag.position = position;
    if (!dragging) {
        // With a threshold of 10, a move by (6, 8) is exactly 10 long and begins the drag.
        if (glm::distance(position, drag.start) < static_cast<float>(dragThreshold)) return;
        dragging = true;
        CancelClick();
        TellDragged(&IDragHandler::OnBeginDrag);
    }
    TellDragged(&IDragHandler::OnDrag);
    Hover(position);
}

void Pointer::Release(Vec2 position) {
    // The pointer may come up somewhere new without a move before it. That last stretch can still
    // begin a drag, and so cancel the click.
    if (position != drag.position) Move(position);
    // Remembered here because CancelClick empties the handle. A click needs the control still
    // operable and still under the pointer.
    Control* control = pressedControl;
    CancelClick();
    if (control && control->CanBeOperated() && ControlAt(position) == control) Guarded([&] { control->OnClick(); });

    if (dragging) {
        // Looked up again, since the objects may have moved under a resting pointer.
        Hover(position);
        if (auto* target = dynamic_cast<IDropHandler*>(std::exchange(hovered, nullptr).Get())) {
            Guarded([&] {
                target->OnDrop();
                target->OnPointerExit();
            });
        }
        TellDragged(&IDragHandler::OnEndDrag);
    }
    dragged = nullptr;
    dragging = false;
}

void Pointer::Hover(Vec2 position) {
    Component* now = NearestRunning<IDropHandler>(HitTest(position));
    // Stored before the hooks run, so that they see the new state.
    Component* before = std::exchange(hovered, now);
    if (now == before) return;
    if (before) dynamic_cast<IDropHandler&>(*before).OnPointerExit();
    if (now) dynamic_cast<IDropHandler&>(*now).OnPointerEnter();
}

void Pointer::TellDragged(void (IDragHandler::*hook)(const DragEvent&)) {
    // Without a handler the cast gives null and nothing is told.
    if (auto* handler = dynamic_cast<IDragHandler*>(dragged.Get())) Guarded([&] { (handler->*hook)(drag); });
}

}  // namespace Vorn
