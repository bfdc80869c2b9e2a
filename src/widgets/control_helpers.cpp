/*
 * Sets a button's sprite by tone, and updates labels and badges while showing them only when they
 * have content.
 */
#include "widgets/control_helpers.h"

namespace Vorn {

void SetTone(Button& button, Tone tone) {
    button.face->Get<Image>()->SetSprite(Theme::SpriteOf(tone));
}

void ShowOrHide(Label& label, std::string_view text) {
    label.GetObject().SetActive(!text.empty());
    label.SetText(text);
}

void ShowCount(BadgeWidget& badge, int count) {
    badge.GetObject().SetActive(count > 0);
    badge.SetCount(count);
}

}  // namespace Vorn
