#pragma once

#include "frame/kit/layout.h"

// Changes to the kit's pieces that many screens make.
namespace Vorn {

void SetTone(Button& button, Tone tone);
// An empty text hides the label.
void ShowOrHide(Label& label, std::string_view text);
// A count of 0 hides the badge.
void ShowCount(BadgeWidget& badge, int count);

}  // namespace Vorn
