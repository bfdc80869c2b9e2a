/*
 * Shows the blitz energy as a number and a gliding bar, bouncing the icon on a gain.
 */
#include "battle/hud/battle_blitz_widget.h"

#include "battle/hud/highlight.h"
#include "battle/match/battle.h"

namespace Vorn {
namespace {

constexpr float RISING_SPEED = 0.5f;
constexpr float DRAINING_SPEED = 0.238f;
constexpr float GLIDE_AT_FULL_SPEED = 12;

}  // namespace

void BattleBlitzWidget::UpdateBar(int energy) {
    if (energy > shownEnergy) Bounce(*icon);
    // The glide speed is 6 on a rise and 2.856 on a fall. An unchanged energy keeps the speed, so
    // a glide under way is not altered.
    if (energy != shownEnergy)
        blitzBar->glideSpeed = GLIDE_AT_FULL_SPEED * (energy > shownEnergy ? RISING_SPEED : DRAINING_SPEED);
    shownEnergy = energy;
    blitzBar->Set(static_cast<float>(energy) * BLITZ_MULTIPLIER, Battle::MAX_BLITZ * BLITZ_MULTIPLIER);
    blitzCountTmt->SetNumber(energy);
}

void BattleBlitzWidget::Highlight() {
    PulseHighlight(highlight);
}

}  // namespace Vorn
