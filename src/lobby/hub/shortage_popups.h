#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// On "UI/GoldPopup", whose button shows a price.
struct OkTmtPopup : Component {
    Handle<Button> okButton;
    Handle<Label> okButtonTmt;
};

void BuildGemPopup(Layout ui);
void BuildGoldPopup(Layout ui);

}  // namespace Vorn
