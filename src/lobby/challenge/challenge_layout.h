/*
 * Declares the builders of the challenge button and the challenge window.
 */
#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

void BuildChallengeButton(Layout slot);
void BuildChallengeWindow(Layout ui);

}  // namespace Vorn
