/*
 * Fills tower cards from session and game data and answers their clicks. Each Setup settles which
 * record the card shows and whether it stands in the list, and SetContent then draws the picture
 * and shows no more than one of the two buttons. Using a tower changes the session directly and
 * announces it on the Tower topic, while buying goes out as a request.
 */
#include "lobby/towers/tower_widget.h"

#include "engine/audio/audio.h"
#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/ui/small_widgets.h"
#include "lobby/hub/lobby.h"
#include "lobby/hub/nav_widget.h"
#include "session/price_helpers.h"
#include "session/session_mgr.h"

namespace Vorn {

void TowerInfoWidget::Setup(const Ref<TowerInfo>& info) {
    SetContent(DataMgr::Instance()->GetTowerData(info->TowerId));
}

void TowerInfoWidget::SetContent(const Ref<TowerData>& tower) {
    tier->SetStar(tower->Order);
    icon->GetObject().SetActive(tower != nullptr);
    if (!tower) return nameTxt->SetText("");
    nameTxt->SetTerm({Global::STR_TOWER + tower->Name});
    AsyncLoader::Load(GetObject(), *icon, Global::RES_TOWER_ICON + tower->Icon);
}

void TowerWidget::Setup(int groupId, int64_t seq, bool list) {
    const auto* data = DataMgr::Instance();
    towerGroupId = groupId;
    isInList = list;
    towerInfo = seq > 0 ? SessionMgr::Instance()->GetTowerInfo(seq) : nullptr;
    // The test is on towerInfo and not on seq, so a seq for which the session returns nothing also
    // falls back to the family's record.
    towerData = towerInfo ? data->GetTowerData(towerInfo->TowerId) : data->GetTowerDataByGroup(groupId);
    SetContent();
}

void TowerWidget::Setup(int towerId) {
    towerData = DataMgr::Instance()->GetTowerData(towerId);
    towerGroupId = towerData->Group;
    towerInfo = nullptr;
    isInList = false;
    SetContent();
}

void TowerWidget::Refresh() {
    Setup(towerGroupId, SessionMgr::Instance()->GetTowerInfo(towerGroupId)->Seq, isInList);
}

void TowerWidget::SetContent() {
    // Both conditions matter: a card outside the list may also lack towerInfo, as after
    // Setup(int), yet it must keep its colours.
    const bool forSale = isInList && !towerInfo;
    look->SetContent(towerData);
    look->icon->grey = forSale;
    if (towerUseButton) towerUseButton->GetObject().SetActive(isInList && towerInfo);
    if (towerBuyButton) {
        towerBuyButton->GetObject().SetActive(forSale);
        towerBuyButton->label->SetText(Helpers::PriceToBuy(towerData->BuyPrice));
    }
}

// Needs towerInfo, which SetContent ensures by showing this button for owned towers alone. The
// session changes first, so that whatever redraws afterwards reads the new choice.
void TowerWidget::OnClickUse() {
    SessionMgr::Instance()->ChangeTower(towerInfo->Seq);
    Lobby::Instance()->NavWidget->Refresh("TowerMenu");
    GuiMgr::HideElement("TowerListWindow");
    LobbyTopics::Fire(LobbyTopic::Tower);
}

void TowerWidget::OnClickBuy() {
    if (SessionMgr::Instance()->HasResource(towerData->BuyPrice)) return SendTowerBuyReq(false);
    // BuyWithCash is the popup's callback and sends the same request with the flag set.
    Lobby::ShowShortagePopup(towerData->BuyPrice, {this, &TowerWidget::BuyWithCash});
}

void TowerWidget::SendTowerBuyReq(bool buyWithCash) {
    SessionMgr::Instance()->SendReq(this, TowerBuyReq{towerData->Id, buyWithCash}, &TowerWidget::RecvTowerBuyRes);
}

void TowerWidget::RecvTowerBuyRes() {
    World::Get<Audio>().Play("purchase");
}

void TowerWidget::SendTowerChangeReq() {
    SessionMgr::Instance()->SendReq(this, TowerChangeReq{towerInfo->Seq}, &TowerWidget::RecvTowerChangeRes);
}

void TowerWidget::RecvTowerChangeRes() {
    GuiMgr::HideElement("TowerListWindow");
}

}  // namespace Vorn
