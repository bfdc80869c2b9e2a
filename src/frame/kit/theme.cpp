/*
 * Finds sprites by the enum's numeric value, so both tables must keep the order of their enums.
 */
#include "frame/kit/theme.h"

namespace Vorn::Theme {

const char* SpriteOf(Tone tone) {
    // Neutral is 4, which picks the blue button.
    constexpr const char* SPRITES[]{"UI/kit/button_green",  "UI/kit/button_gold", "UI/kit/button_red",
                                    "UI/kit/button_purple", "UI/kit/button_blue", "UI/kit/button_grey"};
    return SPRITES[static_cast<int>(tone)];
}

const char* SpriteOf(Surface surface) {
    constexpr const char* SPRITES[]{"UI/kit/panel", "UI/kit/panel_dark", "UI/kit/panel_light", "UI/kit/panel_gold",
                                    "UI/kit/pill"};
    return SPRITES[static_cast<int>(surface)];
}

}  // namespace Vorn::Theme
