#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace Vorn {

// Catches the pointer within its object's rectangle, so that nothing under it is reached. Pictures and labels alone
// catch nothing. What is caught goes to the nearest handler of its kind on that object or above it.
class PointerTarget : public Component {
public:
    float extraReach = 0;  // Widens the area on every side, for things smaller than a finger.
};

// Something the player operates by pressing it.
class Control : public PointerTarget {
public:
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    // Interactable, running, and in no group that forbids it.
    bool CanBeOperated() const;

protected:
    virtual void OnInteractableChanged() {}
    virtual void OnPress() {}
    // The press is over, whether or not a click follows.
    virtual void OnRelease() {}
    virtual void OnClick() {}

private:
    friend class Pointer;

    bool interactable = true;
};

// In window pixels.
struct DragEvent {
    Vec2 start;
    Vec2 position;
    Vec2 delta;
};

// A drag goes on to its end even when its object is deactivated on the way.
class IDragHandler {
public:
    virtual void OnBeginDrag(const DragEvent& drag) = 0;
    virtual void OnDrag(const DragEvent& drag) = 0;
    virtual void OnEndDrag(const DragEvent& drag) = 0;

protected:
    ~IDragHandler() = default;
};

class IDropHandler {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    // A drag was released over it. This comes before the drag's end.
    virtual void OnDrop() = 0;

protected:
    ~IDropHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~IWheelHandler() = default;
};

// Turns the pointer's events into presses, clicks, drags and drops: World::Get<Pointer>().
class Pointer : public Lifetime {
public:
    Pointer();

    int dragThreshold = 10;  // Pixels of travel that make a press a drag.

    // The front-most object that catches a pointer there.
    static Object* HitTest(Vec2 position);
    // The control that a press there would go to, interactable or not.
    static Control* ControlAt(Vec2 position);

    // What the current or latest press landed on.
    Object* PressedObject() const { return pressedObject; }
    bool IsDragging() const { return dragging; }
    // Releases the pressed control without a click. The press may still become a drag.
    void CancelClick();

    // Every press, before any control hears of it, with what it landed on.
    Event<Object*> onPress;

private:
    void OnPointer(const PointerEvent& event);
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Hover(Vec2 position);
    void TellDragged(void (IDragHandler::*hook)(const DragEvent&));

    Handle<Object> pressedObject;
    Handle<Control> pressedControl;
    Handle<Component> dragged;
    Handle<Component> hovered;
    DragEvent drag{};
    bool dragging = false;
};

}  // namespace Vorn
