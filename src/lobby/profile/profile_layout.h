#pragma once

#include "lobby/profile/user_dialog.h"

namespace Vorn {

// For a window of this width.
inline constexpr float DECK_WINDOW_WIDTH = 690;
Handle<UserDeckPanel> BuildUserDeckPanel(Layout window);

void BuildUserDialog(Layout ui);

}  // namespace Vorn
