#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// On the home page.
void BuildBattlePanel(Layout slot);
void BuildBattleTutorialButton(Layout column);

// The deck dialog and the search window.
void BuildBattleEntryWindows(Layout ui);

}  // namespace Vorn
