#pragma once

#include "battle/hud/battle_hud.h"
#include "frame/kit/layout.h"

// The pieces of the arena's screen. Each binds its widgets to the HUD.
namespace Vorn {

// Names, tower bars, crowns and the clock along the top of the field, and each side's counts along its bottom.
void BuildScoreboard(Layout field, BattleHud& hud);
void BuildDeckRow(Layout row, BattleHud& hud);
void BuildBlitzGauge(Layout strip, BattleHud& hud);
// The countdown, and the screens that announce overtime, a blitz and the end.
void BuildBanners(Layout field, Battle& battle);

}  // namespace Vorn
