#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// On the home page.
void BuildChestSlots(Layout slot);
void BuildProgressChests(Layout slot);
void BuildTreasurePanel(Layout column);

// The opening of a chest, the slot window and the two dialogs that sell a slot.
void BuildChestWindows(Layout ui);

}  // namespace Vorn
