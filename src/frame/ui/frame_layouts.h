#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

void BuildQuitDialog(Layout ui);
// A spinner on a plate in the middle of the parent.
Layout BuildThrobberPanel(Layout ui);

// The curtain, the standard popups, the icons of rich text, the portraits, and the drawing of the system's own prompts.
void RegisterFrame();

}  // namespace Vorn
