/*
 * Declares the two builders that lay out the ranking UI.
 */
#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

void BuildRankButton(Layout column);
void BuildRankWindows(Layout ui);

}  // namespace Vorn
