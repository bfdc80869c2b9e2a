/*
 * Runs the slot purchase dialogs, the chest shop window and the lobby button that opens it. A
 * dialog's Setup fetches the price that its purchase handler then checks, so Setup has to come
 * first; showing the dialog triggers it. After a purchase the dialog hides, and the lobby topics
 * lead the registered components back to Setup through OnRefresh.
 */
#include "lobby/chests/slot_windows.h"

#include "engine/audio/audio.h"
#include "frame/gui_mgr.h"
#include "session/price_helpers.h"
#include "session/session_mgr.h"

namespace Vorn {

void SlotDialog::OnCreated() {
    LobbyTopics::Register(LobbyTopic::User, this);
    Hook();
}

// Kept apart from OnCreated so that SlotChestDialog can wire the same events without registering
// for a topic. Setup is virtual, so showing that dialog runs its override.
void SlotDialog::Hook() {
    element->showStarted.Add(this, &SlotDialog::Setup);
    purchaseButton->onClick.Add(this, &SlotDialog::OnClickPurchase);
}

void SlotDialog::Setup() {
    treasureSlotWidget->SetBuyable(true);
    buyPrice = DataMgr::Instance()->GetTreasureSlotPrice();
    purchaseButton->label->SetText(Helpers::PriceToBuy(buyPrice, true, false));
}

void SlotDialog::OnClickPurchase() {
    if (SessionMgr::Instance()->HasResource(buyPrice)) return SendTreasureSlotAddReq(false);
    // Too little Money still leaves a way to buy: the popup's callback sends the request with
    // withCash true. Too little Cash only leads to the gem popup.
    if (buyPrice->Type == ResourceType::Money) Lobby::ShowGoldPopup(buyPrice, {this, &SlotDialog::AddSlotWithCash});
    if (buyPrice->Type == ResourceType::Cash) Lobby::ShowGemPopup();
}

// The reply's delta refreshes the top bar and the slots.
void SlotDialog::SendTreasureSlotAddReq(bool withCash) {
    SessionMgr::Instance()->SendReq(this, TreasureSlotAddReq{withCash, withTempTreasure}, [this] {
        World::Get<Audio>().Play("purchase");
        element->Hide();
    });
}

// It listens to no topic: after a purchase it fades out showing the chest and the price that were bought.
void SlotChestDialog::OnCreated() {
    Hook();
    withTempTreasure = true;
    element->hideEnded.Add(GetObject().Get<DisplayHandler>(), &DisplayHandler::Handled);
}

void SlotChestDialog::Setup() {
    SlotDialog::Setup();
    temporarySlotWidget->SetData(SessionMgr::Instance()->sessionUserInfo->TempTreasureId);
}

void TreasureShopPanel::Setup() {
    const auto treasureList = DataMgr::Instance()->GetShopTreasures();
    for (int i = 0; i < std::ssize(treasureWidgets); ++i) {
        treasureWidgets[i]->GetObject().SetActive(i < std::ssize(treasureList));
        treasureWidgets[i]->Setup(treasureList.ValueAt(i), true);
    }
}

void TreasureList::OnFirstFrame() {
    for (const auto& row : DataMgr::Instance()->GetShopTreasures())
        TreasureWidget::Build(GetObject())->Setup(row, true);
}

void TreasureSlotWindow::OnEnabled() {
    treasureShopPanel->Setup();
    Refresh();
}

void TreasurePanel::OnCreated() {
    LobbyTopics::Register(LobbyTopic::Treasure, this);
    LobbyTopics::Register(LobbyTopic::Booster, this);
    treasureButton->onClick.Add(this, &TreasurePanel::OnClick);
    Setup();
}

void TreasurePanel::Setup() {
    const auto* session = SessionMgr::Instance();
    const int unlocked = session->GetTreasureUnlockedCount();
    badge->SetGrayscale(unlocked == 0);
    // Grey, the badge goes on counting the chests that wait, even none.
    badge->GetObject().SetActive(true);
    // With three chests, none unlocked and one token in flight, it reads 3 - 1 = 2, and 3 again
    // once Add has run.
    badge->SetCount(unlocked > 0 ? unlocked : session->GetTreasureCount() - lockedCut);
    effect->SetActive(unlocked > 0);
    skel->SetActive(session->IsBoosted(BoosterType::Treasure));
}

void TreasurePanel::ChangeCut(int change) {
    // Cut and Add must come in pairs, or the count stays off.
    lockedCut += change;
    Setup();
}

void TreasurePanel::Guide() {
    if (guide) return guide->GetObject().SetActive(true);
    guide = ArrowGuide::Create(GetObject(), TreauserIcon());
    guide->Setup(120, 120, false);
}

void TreasurePanel::OnClick() {
    const auto* window = GuiMgr::ShowElement<TreasureSlotWindow>("TreasureSlotWindow", true);
    if (!guide) return;
    // The handle is cleared as the arrow goes, so later clicks only open the window; this one
    // passes the guiding on to the first slot there.
    std::exchange(guide, nullptr)->GetObject().Destroy();
    window->treasureSlotPanel->Guide();
}

}  // namespace Vorn
