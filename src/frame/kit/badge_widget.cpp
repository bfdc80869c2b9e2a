/*
 * Swaps the badge's sprite by colour or grey, and pops it in with a tween from 0.4 to full size
 * whenever it is enabled.
 */
#include "frame/kit/badge_widget.h"

#include "engine/anim/tween.h"

namespace Vorn {

void BadgeWidget::SetColor(BadgeColor color) {
    constexpr const char* ICONS[]{"UI/kit/badge_red", "UI/kit/badge_yellow", "UI/kit/badge_green"};
    badgeColor = color;
    iconImg->SetSprite(ICONS[static_cast<int>(color)]);
}

void BadgeWidget::SetGrayscale(bool grey) {
    // Grey leaves badgeColor alone, so turning it off restores the last colour.
    grey ? iconImg->SetSprite("UI/kit/badge_mono") : SetColor();
}

void BadgeWidget::OnEnabled() {
    Tweens::KillAll(GetObject());
    GetObject().SetLocalScale(0.4f);
    Tweens::Scale(GetObject(), 1, 0.3f).SetEase(Ease::OutBack);
}

}  // namespace Vorn
