#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// The lobby's first page: the league's arena, with every way into the game around it.
void BuildHomeMenu(Layout page);

}  // namespace Vorn
