#pragma once

#include "engine/text/text_layout.h"

namespace Vorn {

// Green confirms, gold pays, red is dangerous, purple is special; the neutral one is blue.
enum class Tone { Confirm, Pay, Danger, Special, Neutral, Muted };

enum class Surface { Raised, Inset, Pale, Highlight, Pill };

// The game's colours, lettering, measures and sounds. Measures are canvas units: a screen is at least 720 x 1280.
namespace Theme {

inline constexpr Color INK = Color::Hex(0x141c3a);
inline constexpr Color NIGHT = Color::Hex(0x0d1638);
inline constexpr Color MIST = Color::Hex(0xbfd6ff);
inline constexpr Color GOLD = Color::Hex(0xffd640);
inline constexpr Color GREEN = Color::Hex(0x6fe04a);
inline constexpr Color RED = Color::Hex(0xff5a52);
inline constexpr Color BLUE = Color::Hex(0x45b4ff);
inline constexpr Color PURPLE = Color::Hex(0xc070ff);
inline constexpr Color GREY = Color::Hex(0x9aa4bd);
inline constexpr Color PLAYER = Color::Hex(0x3d9bff);
inline constexpr Color OPPONENT = Color::Hex(0xff4d4d);
inline constexpr Color BACKDROP = Color::Hex(0x060a20, 0.72f);

constexpr TextStyle Outlined(float size, Color color = Color::White()) {
    return {.size = size, .color = color, .outline = 0.085f, .shadow = 0.06f, .outlineColor = INK};
}

inline constexpr TextStyle BANNER = Outlined(72, GOLD);
inline constexpr TextStyle TITLE = Outlined(42);
inline constexpr TextStyle HEADING = Outlined(34);
inline constexpr TextStyle BODY = Outlined(28);
inline constexpr TextStyle SMALL = Outlined(22);
inline constexpr TextStyle NOTE{.size = 23, .color = MIST};  // Quiet, on a dark surface.
inline constexpr TextStyle ON_PALE{.size = 28, .color = INK};

inline constexpr float GAP = 14;
inline constexpr float PADDING = 22;
inline constexpr float BUTTON_HEIGHT = 92;
inline constexpr float WINDOW_WIDTH = 660;

inline constexpr const char* TAP_SOUND = "ui_tap";
inline constexpr const char* TAB_SOUND = "ui_tab";
inline constexpr const char* TOGGLE_SOUND = "ui_toggle";
inline constexpr const char* OPEN_SOUND = "ui_open";
inline constexpr const char* CLOSE_SOUND = "ui_close";

// Canvas sort orders above the scenes' own, which start at 0. Popups stand at Popup::SORT_ORDER.
inline constexpr int WAITING_ORDER = 400;
inline constexpr int CURTAIN_ORDER = 450;

const char* SpriteOf(Tone tone);
const char* SpriteOf(Surface surface);

}  // namespace Theme
}  // namespace Vorn
