#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

void BuildSocialPage(Piece<Screen> page);
void BuildSocialTab(Layout bar);
void BuildInvitationButton(Layout column);
void BuildInvitationDialog(Layout ui);
// The buttons that bind the account to the social network and to Apple.
void BuildBindingButtons(Layout row);

}  // namespace Vorn
