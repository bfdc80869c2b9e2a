#pragma once

#include "lobby/hub/nav_widget.h"

namespace Vorn {

void BuildShopMenu(Layout page);
void BuildShopTab(Piece<NavTab> tab);
// "UI/ResourcePopup": a question with a price.
void BuildResourcePopup(Layout ui);

// The exchange of gems and gold, and the dialogs of what the shops sell.
void BuildShopWindows(Layout ui);

void BuildAdsButton(Layout column);
void BuildAdvertWindows(Layout ui);

}  // namespace Vorn
