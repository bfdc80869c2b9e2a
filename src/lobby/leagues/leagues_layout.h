#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// At the foot of the home page's arena.
void BuildLeagueButton(Layout arena);
void BuildLeagueListWindow(Layout ui);

}  // namespace Vorn
