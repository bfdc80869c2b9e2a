#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace Vorn {

class Button : public Control {
public:
    Event<> onClick;
    // With a listener here, a press that is held that long fires this and no click.
    Event<> onLongPress;
    float longPressSeconds = 0.5f;

    Handle<Object> face;  // Presses in, and turns grey while the button is not interactable.
    Handle<Label> label;
    std::string clickSound;
    bool greysWhenOff = true;  // Off for a button whose user gives it a picture for each state.

    // Does what a tap would, if the button can be operated.
    void Click();

protected:
    void OnClick() override;

private:
    void OnInteractableChanged() override;
    void OnPress() override;
    void OnRelease() override;
    void ScaleFace(float scale, float seconds, Ease ease);

    Tween faceTween;
    Task longPress;
};

class Toggle : public Button {
public:
    Event<bool> onChanged;

    Handle<Object> onMark;  // Each is active only in its state.
    Handle<Object> offMark;
    // Like tabs: turning it on turns its exclusive siblings off, and a tap never turns it off.
    bool exclusive = false;

    bool IsOn() const { return on; }
    void SetOn(bool value, bool notify = true);

private:
    void OnCreated() override { ShowState(); }
    void OnClick() override;
    void ShowState();

    bool on = false;
};

// Shows a value as the width of `fill` within its parent.
class ValueBar : public Component {
public:
    Handle<Object> fill;
    Handle<Label> label;   // Optional: shows "value/maximum".
    float glideSpeed = 0;  // How quickly, a second, the fill closes in on the value; 0 for at once.

    float Value() const { return value; }
    float Max() const { return max; }
    // Empty when the maximum is not above 0.
    float Fraction() const { return max > 0 ? Clamp01(value / max) : 0; }
    void SetValue(float newValue) { Set(newValue, max); }
    void SetMax(float newMax) { Set(value, newMax); }
    void Set(float newValue, float newMax);
    // Ends a glide, for a bar that now stands for something else.
    void Snap() { ShowFraction(Fraction()); }

private:
    void OnEnabled() override { Snap(); }
    void OnLateFrame(float dt) override;
    void ShowFraction(float fraction);

    float value = 0;
    float max = 1;
    float shown = 0;
};

}  // namespace Vorn
