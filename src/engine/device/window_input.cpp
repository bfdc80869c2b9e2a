/*
 * Translates one SDL event into at most one input event and keeps no state between calls. Mouse
 * positions turn from points below the top edge into pixels above the bottom one, while keys,
 * typed text and pad axes have helpers or cases of their own. What the game has no use for becomes
 * an empty result.
 */
#include "engine/device/window_input.h"

#include <SDL2/SDL.h>

namespace Vorn {
namespace {

// Two keys are folded into their common twins. The rest go by SDL's name for them, so a key counts
// only if KeyNamed lists exactly that name.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code == SDLK_AC_BACK) return Key::Escape;
    if (code == SDLK_KP_ENTER) return Key::Return;
    return KeyNamed(SDL_GetKeyName(code));
}

// A stick at rest seldom reads exactly nothing.
constexpr float STICK_DEAD_ZONE = 0.25f;

std::optional<InputEvent> FromAxis(const SDL_ControllerAxisEvent& event) {
    const bool vertical = event.axis == SDL_CONTROLLER_AXIS_LEFTY || event.axis == SDL_CONTROLLER_AXIS_RIGHTY;
    const bool right = event.axis == SDL_CONTROLLER_AXIS_RIGHTX || event.axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // The triggers are axes too, and are dropped here.
    if (!right && !vertical && event.axis != SDL_CONTROLLER_AXIS_LEFTX) return std::nullopt;
    // The raw value goes down to -32768 but is divided by 32767, so the clamp trims the lowest one
    // to -1. A vertical -16384 gives about -0.5 and is turned into 0.5 upwards; 6553 gives 0.2 and
    // counts as rest.
    const float value = std::clamp(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f, 1.0f);
    // SDL counts downwards.
    return StickEvent{vertical, std::abs(value) < STICK_DEAD_ZONE ? 0 : vertical ? -value : value, right};
}

TextEvent Pasted() {
    // SDL hands over a copy that the caller has to release with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return {text ? text.get() : ""};
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // The press becomes text instead of a key. Its release yields nothing, as KeyNamed knows no
    // "V".
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) return Pasted();
    const auto key = KeyOf(event.keysym.sym);
    // A held Back would close one screen after another.
    if (!key || (event.repeat && key == Key::Escape)) return std::nullopt;
    // Repeats of other keys pass as further presses, so a held Backspace keeps firing.
    return KeyEvent{*key, down};
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, float screenHeight, float pixelsPerPoint) {
    using enum PointerEvent::Phase;
    // With 2 pixels per point and a height of 1920, a y of 100 becomes 1920 - 200 = 1720.
    const auto at = [&](int x, int y) { return Vec2{x * pixelsPerPoint, screenHeight - y * pixelsPerPoint}; };
    switch (event.type) {
        case SDL_MOUSEMOTION: return PointerEvent{Move, at(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_RIGHT) return SecondButtonEvent{event.button.state == SDL_PRESSED};
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return PointerEvent{event.button.state == SDL_PRESSED ? Down : Up, at(event.button.x, event.button.y)};
        case SDL_MOUSEWHEEL: return WheelEvent{at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FromKey(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_TEXTEDITING: return TextEvent{event.edit.text, true};
        case SDL_CONTROLLERAXISMOTION: return FromAxis(event.caxis);
        default: return std::nullopt;
    }
}

}  // namespace Vorn
