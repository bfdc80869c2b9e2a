/*
 * Shows a touch-blocking shade with a spinner that fades in after a delay.
 */
#include "session/waiting_popover.h"

#include "engine/ui/ui_tweens.h"

namespace Vorn {

void WaitingPopover::Open() {
    GetObject().SetActive(true);
    GetObject().Get<CanvasGroup>()->alpha = 0;
    // A fade still running from an earlier Open would compete for the same alpha.
    openSequence.Kill();
    // Fully visible 3.5 seconds after opening: 1.5 of delay, then 2 of fading.
    openSequence = Tweens::Fade(GetObject(), 1, FADEIN_DURATION).SetDelay(INITIAL_DURATION);
}

void BuildWaitingPopover(Layout ui) {
    ui.With<Canvas>(Theme::WAITING_ORDER).With<CanvasGroup>().With<WaitingPopover>();
    ui.Box("Shade").With<ColorFill>(Theme::BACKDROP.WithAlpha(0.5f)).With<PointerTarget>();
    const auto plate =
        ui.Image("Plate", "UI/kit/rounded").Tint(Theme::NIGHT.WithAlpha(0.85f)).Size(150).At(Anchor::CENTER);
    plate.Image("Throbber", "UI/kit/throbber").Size(100).With<Spinner>(-360);
}

}  // namespace Vorn
