/*
 * Implements buttons, toggles and value bars on top of the hooks for pressing, releasing, clicking
 * and late frames. A toggle changes its state first and then runs the button's click, so onClick
 * listeners see the new state. A bar stores its value at once and lets the shown fraction follow.
 */
#include "engine/ui/controls.h"

#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"

namespace Vorn {

void Button::Click() {
    if (CanBeOperated()) OnClick();
}

void Button::OnClick() {
    World::Get<Audio>().Play(clickSound);
    onClick.Fire();
}

void Button::OnInteractableChanged() {
    if (face && greysWhenOff) face->GetOrAdd<CanvasGroup>().grey = !IsInteractable();
}

void Button::OnPress() {
    ScaleFace(0.93f, 0.06f, Ease::OutQuad);
    if (!onLongPress.HasListeners()) return;
    longPress = Delay(this, longPressSeconds, [this] {
        // Comes before the check, so a button that was disabled during the hold does not click
        // either.
        World::Get<Pointer>().CancelClick();
        if (CanBeOperated()) onLongPress.Fire();
    });
}

void Button::OnRelease() {
    longPress.Stop();
    ScaleFace(1, 0.2f, Ease::OutBack);
}

void Button::ScaleFace(float scale, float seconds, Ease ease) {
    // Ends the tween in progress, lest a quick release have two of them driving the same scale.
    faceTween.Kill();
    if (face) faceTween = Tweens::Scale(*face, scale, seconds).SetEase(ease);
}

void Toggle::OnClick() {
    // Tapping an exclusive toggle that is on changes nothing, but still plays the sound and fires
    // onClick.
    SetOn(exclusive || !on);
    Button::OnClick();
}

void Toggle::SetOn(bool value, bool notify) {
    // `on` is set before the siblings are visited. Their onChanged(false) fires before this
    // toggle's onChanged(true).
    if (std::exchange(on, value) == value) return;
    if (on && exclusive) {
        for (Toggle* other : GetObject().Parent()->GetAllInChildren<Toggle>(true)) {
            if (other != this && other->exclusive) other->SetOn(false, notify);
        }
    }
    ShowState();
    if (notify) onChanged.Fire(on);
}

void Toggle::ShowState() {
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

void ValueBar::Set(float newValue, float newMax) {
    value = newValue;
    max = newMax;
    if (label) label->SetText(fmt::format("{}/{}", RoundToInt(value), RoundToInt(max)));
    // A bar that is not running snaps instead of gliding.
    if (glideSpeed <= 0 || !IsRunning()) Snap();
}

void ValueBar::OnLateFrame(float dt) {
    constexpr float CLOSE_ENOUGH = 0.002f;
    const float target = Fraction();
    // The remaining gap shrinks by exp(-glideSpeed * dt), whatever the frame rate: speed 10 leaves
    // about 37% after 0.1 seconds. The threshold ends an approach that would otherwise only creep
    // closer.
    if (shown != target)
        ShowFraction(std::abs(shown - target) < CLOSE_ENOUGH ? target
                                                             : Lerp(target, shown, std::exp(-glideSpeed * dt)));
}

void ValueBar::ShowFraction(float fraction) {
    shown = fraction > 0 ? fraction : 0;
    if (!fill) return;
    fill->SetActive(shown > 0);
    fill->SetAnchors({{0, 0}, {shown, 1}});
}

}  // namespace Vorn
