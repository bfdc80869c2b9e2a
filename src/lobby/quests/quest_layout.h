#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// The side buttons of missions and achievements, and their two windows.
void BuildQuestButtons(Layout column);
void BuildQuestWindows(Layout ui);

}  // namespace Vorn
