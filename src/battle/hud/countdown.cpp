/*
 * Shows the remaining whole seconds from a routine, then swaps to the fight caption when the
 * battle raises onFightStarted, and finally fades out and deactivates itself.
 */
#include "battle/hud/countdown.h"

#include "battle/hud/highlight.h"
#include "engine/audio/audio.h"
#include "engine/ui/ui_tweens.h"

namespace Vorn {

void Countdown::OnFirstFrame() {
    counting = StartRoutine(this, Count());
    battle->onFightStarted.Add(this, &Countdown::CallFight);
}

Routine Countdown::Count() {
    for (int left = RoundToInt(Battle::BATTLE_READY_DELAY); left > 0; --left) {
        label->SetNumber(left);
        Stamp("beep");
        co_await Seconds{1};
    }
}

void Countdown::CallFight() {
    // Stopped first, so that a number still due cannot overwrite the caption.
    counting.Stop();
    label->SetTerm(Term{"LBL_BattleFight"});
    Stamp("fight");
    Tweens::Fade(GetObject(), 0, 0.25f).SetDelay(0.7f).OnComplete(this, [this] { GetObject().SetActive(false); });
}

void Countdown::Stamp(const char* sound) {
    Bounce(label->GetObject(), 1.9f);
    World::Get<Audio>().Play(sound);
}

}  // namespace Vorn
