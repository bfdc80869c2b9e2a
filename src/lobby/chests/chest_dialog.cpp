/*
 * Runs one dialog for two kinds of chest, told apart by treasureSeq: 0 is a chest on sale, any
 * other value is a chest the player holds. The Setup overloads choose the kind, and each refresh
 * redraws content, buttons and price from the session's current state. A held chest goes from
 * Locked through Unlocking to Unlocked, and can be opened early for cash or have its wait cut by
 * an advert. Buying, unlocking and opening are separate requests, and the dialog closes once the
 * action goes through.
 */
#include "lobby/chests/chest_dialog.h"

#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "gamedata/record_helpers.h"
#include "lobby/chests/treasure_widget.h"
#include "lobby/hub/lobby.h"
#include "lobby/shop/adverts.h"
#include "services/ads_mgr.h"
#include "session/price_helpers.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

using Status = TreasureInfo::TreasureStatus;
using OpenType = TreasureOpenReq::TreasureOpenType;

}  // namespace

bool ChestDialog::HasContent(const Ref<TreasureData>& data) {
    // One star count above zero is enough; with all four at zero the content section is hidden.
    return data->Star2 > 0 || data->Star3 > 0 || data->Star4 > 0 || data->Star5 > 0;
}

void ChestDialog::OnCreated() {
    LobbyTopics::Register(LobbyTopic::User, this);
    LobbyTopics::Register(LobbyTopic::Treasure, this);
}

void ChestDialog::Setup(const Ref<TreasureData>& data) {
    // The same dialog may have shown a held chest before, so the number is cleared to mark this
    // one as an offer.
    treasureSeq = 0;
    treasureData = data;
    OnRefresh();
}

void ChestDialog::Setup(const Ref<TreasureInfo>& info) {
    treasureSeq = info->Seq;
    treasureData = DataMgr::Instance()->GetTreasureData(info->TreasureId);
    // It would go on showing the chest before, with that one's buttons.
    if (!treasureData) return GuiMgr::HideElement(SCREEN, true);
    // Only this Setup asks whether an advert is ready. A refresh leaves the button alone, so it
    // cannot enable it again while an advert is playing.
    cutAdsButton->SetInteractable(AdsMgr::IsAdReady());
    OnRefresh();
}

void ChestDialog::OnRefresh() {
    // A chest that has just been opened keeps its look while the dialog fades.
    if (!treasureData || (treasureSeq != 0 && Slot()->TreasureId != treasureData->Id)) return;
    SetContent();
    ShowButtons();
    ShowOpenPrice();
}

Ref<TreasureInfo> ChestDialog::Slot() const {
    // The slot is looked up by number on each call, so callers see its latest status and not a
    // copy from when the dialog opened.
    return treasureSeq == 0 ? nullptr : SessionMgr::Instance()->GetTreasureInfo(treasureSeq);
}

bool ChestDialog::IsInstant() const {
    const Status status = Slot()->Status;
    // Opening at once costs cash in two cases: this chest is already being unlocked, or it is
    // Locked while another one is. A Locked chest with no other under way can start its own wait
    // instead.
    return status == Status::Unlocking || (status == Status::Locked && SessionMgr::Instance()->IsTreasureUnlocking());
}

int ChestDialog::SecondsLeft() const {
    const Ref<TreasureInfo> slot = Slot();
    // The wait has not begun, so all of it is left. For a held chest the row's Price amount is
    // read as that time, while for a chest on sale the same Price is what it costs.
    if (slot->Status == Status::Locked) return treasureData->Price->Amount;
    // The clamp comes before the cast because converting a double that does not fit an int is
    // undefined. A value of -3.5 gives 0, and 90.7 gives 90.
    return static_cast<int>(std::clamp<double>(slot->UnLockLeft, 0, INT32_MAX));
}

void ChestDialog::SetContent() {
    chestIcon->SetSprite(Global::RES_TREASURE_ICON + treasureData->Icon);
    chestNameTxt->SetText(Helpers::GetStr(treasureData->Name, "UI/"));
    chestGold->SetText(Helpers::ChestGoldStr(treasureData));
    chestUnit->SetText(Helpers::ChestUnitStr(treasureData));
    chestContent->SetActive(HasContent(treasureData));
    chestUnitContent->SetText(ChestStarsText(treasureData));
    const Ref<Resource> bonus = treasureData->Bonus.ValueAt(0);
    // The bonus is shown only when there is exactly one and its type is valid; none or several
    // hide it.
    chestBonus->SetActive(treasureData->Bonus.size() == 1 && bonus->Type != ResourceType::Invalid);
    chestBonusTmt->SetText(Helpers::PriceToGet(bonus));
}

void ChestDialog::ShowButtons() {
    const Status status = Slot()->Status;
    purchaseButton->GetObject().SetActive(treasureSeq == 0);
    purchaseButton->label->SetText(Helpers::PriceToBuy(treasureData->Price));
    // The two buttons for a Locked chest exclude each other through IsInstant: either its wait can
    // start, or it can be opened now for cash. An Unlocking chest offers cash and advert side by
    // side.
    startUnlockButton->GetObject().SetActive(status == Status::Locked && !IsInstant());
    openNowButton->GetObject().SetActive(status == Status::Locked && IsInstant());
    cutNowButton->GetObject().SetActive(status == Status::Unlocking);
    cutAdsButton->GetObject().SetActive(status == Status::Unlocking);
    openButton->GetObject().SetActive(status == Status::Unlocked);
}

void ChestDialog::ShowOpenPrice() {
    if (Slot()->Status != Status::Locked && Slot()->Status != Status::Unlocking) return;
    const std::string price = Helpers::PriceToBuy(ResourceType::Cash, SessionMgr::TimeToCash(SecondsLeft()));
    // Both buttons get the same price, since the status lets only one of them show. It is worked
    // out on a refresh, not on each frame.
    openNowButton->label->SetText(price);
    cutNowButton->label->SetText(price);
}

void ChestDialog::OnClickPurchase() {
    SessionMgr::Instance()->HasResource(treasureData->Price) ? SendTreasureBuyReq() : Lobby::ShowGemPopup();
}

void ChestDialog::SendTreasureBuyReq() {
    SessionMgr::Instance()->SendReq(this, TreasureBuyReq{treasureData->Id}, &ChestDialog::RecvTreasureBuyRes);
}

void ChestDialog::RecvTreasureBuyRes(const TreasureBuyRes& res) {
    GuiMgr::ShowReward(res.RewardInfo);
    GuiMgr::HideElement(SCREEN);
}

void ChestDialog::OnClickOpen() {
    // The paid case has to be tested first, because a Locked chest may fall under it. Otherwise
    // the press would try to start a second wait while another chest is unlocking.
    if (IsInstant()) {
        const bool affordable = SessionMgr::Instance()->HasCash(SessionMgr::TimeToCash(SecondsLeft()));
        return affordable ? SendTreasureOpenReq(false) : Lobby::ShowGemPopup();
    }
    if (Slot()->Status == Status::Locked) SendTreasureUnlockReq(false);
    if (Slot()->Status == Status::Unlocked) SendTreasureOpenReq(false);
}

void ChestDialog::SendTreasureOpenReq(bool withCash) {
    GuiMgr::HideElement(SCREEN);
    const bool instant = IsInstant();
    Open(*this,
         {.Seq = treasureSeq, .Type = instant ? OpenType::Instant : OpenType::Normal, .WithCash = instant && withCash});
}

void ChestDialog::Open(Component& sender, const TreasureOpenReq& request) {
    // The treasure screen opens before the request goes out, so the callback has to close it again
    // if the request fails or the reward is not a treasure. The callback captures nothing from the
    // dialog, which may be hidden by then.
    GuiMgr::OpenRewardTreasure();
    SessionMgr::Instance()->SendReq(&sender, request, [](const Reply<TreasureOpenRes>& res) {
        if (res.Failed() || res->RewardInfo->Type != RewardType::Treasure) GuiMgr::CloseRewardTreasure();
        if (!res.Failed()) GuiMgr::ShowReward(res->RewardInfo);
    });
}

void ChestDialog::OnClickAds() {
    // The button stays disabled while the advert plays, so that a second press cannot start
    // another. ShowCallback enables it again unless the advert was watched to its end.
    cutAdsButton->SetInteractable(false);
    PlayAdvert({this, &ChestDialog::ShowCallback});
}

void ChestDialog::ShowCallback(ShowResult result) {
    result == ShowResult::Finished ? SendTreasureUnlockReq(true) : cutAdsButton->SetInteractable(true);
}

void ChestDialog::SendTreasureUnlockReq(bool cut) {
    // The cut flag tells the two uses of this request apart: true after a finished advert, false
    // to begin the ordinary wait.
    const TreasureUnlockReq request{treasureSeq, cut, SessionMgr::Instance()->sessionUserInfo->KeyPayload};
    SessionMgr::Instance()->SendReq(this, request, &ChestDialog::RecvTreasureUnlockRes);
}

void ChestDialog::RecvTreasureUnlockRes() {
    GuiMgr::HideElement(SCREEN);
}

}  // namespace Vorn
