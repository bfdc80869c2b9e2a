/*
 * Opens the social page on its gift tab each time it is shown, and keeps the badge on the tab that
 * leads there up to date.
 */
#include "lobby/social/social_panel.h"

#include "lobby/hub/nav_widget.h"
#include "session/session_mgr.h"

namespace Vorn {

void SocialPanel::OnCreated() {
    element->showStarted.Add(this, [this] { OnTab("GiftTab"); });
}

void SocialPanel::OnTab(std::string_view name) {
    for (TabControl* tab : tabs) tab->SetActive(tab->GetObject().name == name);
}

void SocialMenu::OnRefresh() {
    const SessionMgr& session = *SessionMgr::Instance();
    const bool linked = session.IsAccountUnited();
    const int gifts = session.GetGiftCount();
    // While ACTIVE, a linked account with 3 gifts gets a red 3 and one without gifts no badge; an
    // unlinked account gets a yellow mark whatever its gifts.
    badgeWidget->GetObject().SetActive(ACTIVE && (!linked || gifts > 0));
    badgeWidget->SetColor(linked ? BadgeWidget::BadgeColor::Red : BadgeWidget::BadgeColor::Yellow);
    linked ? badgeWidget->SetCount(gifts) : badgeWidget->SetChar('!');
}

}  // namespace Vorn
