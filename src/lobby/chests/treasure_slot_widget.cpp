/*
 * Draws one chest slot in the look of its status and turns a tap into the action for that look.
 * SetInfo, SetBuyable and SetData each go through Reset, which blanks the slot, and then switch on
 * what they need. SetInfo splits on the record: with one it shows the chest, without one the lock
 * or the offer to buy. The status and the buyable flag that the drawing leaves behind are what
 * OnFrame and OnClicked go by.
 */
#include "lobby/chests/treasure_slot_widget.h"

#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "frame/ui/small_widgets.h"
#include "lobby/chests/chest_dialog.h"
#include "session/price_helpers.h"
#include "session/session_mgr.h"
#include "widgets/control_helpers.h"

namespace Vorn {
namespace {

using TreasureStatus = TreasureInfo::TreasureStatus;

struct Look {
    const char* background;
    const char* label;
};

Look LookOf(TreasureStatus status) {
    switch (status) {
        case TreasureStatus::Locked: return {"UI/kit/button_blue", "LBL_SlotLocked"};
        case TreasureStatus::Unlocking: return {"UI/kit/button_green", "LBL_OpenNow"};
        case TreasureStatus::Unlocked: return {"UI/kit/button_gold", "LBL_SlotUnlocked"};
        default: return {"UI/kit/panel_dark", "LBL_SlotEmpty"};
    }
}

}  // namespace

Piece<TreasureSlotWidget> TreasureSlotWidget::Build(Layout parent, std::string name) {
    const auto slot = parent.Tappable(std::move(name)).Size(SIZE.x, SIZE.y);
    auto& widget = slot.Add<TreasureSlotWidget>();
    widget.button = slot.OnClick(widget, &TreasureSlotWidget::OnClicked);
    widget.image = slot.Image("Plate");

    // Despite its name this half is for a slot the player does not own; a chest of status Locked
    // is shown in the other half.
    const Layout unowned = slot.Column("LockedState", 4).Padding(10);
    widget.LockedState = unowned;
    widget.buyTxt = unowned.Text("Buy", Theme::Outlined(24)).Tint(Theme::GREEN);
    widget.lockIcon = unowned.Icon("ico_lock", 72);
    widget.buyPriceTmt = unowned.Text("Price");

    const Layout owned = slot.Box("UnlockedState");
    widget.UnlockedState = owned;
    widget.readyGlow = owned.Rays(230, Color::White().WithAlpha(0.8f));
    widget.treasureIcon = owned.Image("Chest").Size(124, 108).Pin(Anchor::CENTER, {0, 18}).With<Pulse>(1.09f, 0.7f);
    widget.subNameTxt = owned.Text("Grade", Theme::SMALL).AlongTop(30, Edges::All(10));
    const auto time = owned.Counter("TimePanel", "ico_time").Padding({40, 0, 6, 0}).AlongTop(38, {14, 0, 8, -8});
    Layout{*time.GetObject().Find("ico_time")}.Size(44).Pin(Anchor::LEFT, {12, 0});
    widget.timePanel = time;
    widget.timeTxt = time;
    const Layout caption = owned.Column("Caption", -5).AlongBottom(58, {8, 17, 8, 0});
    widget.openTxt = caption.Text("State", Theme::Outlined(24));
    widget.durationTxt = caption.Text("Duration", Theme::Outlined(24, Theme::GOLD));
    widget.openPriceTmt = caption.Text("OpenPrice", Theme::Outlined(24));
    return {slot, widget};
}

// beEmpty is left alone, so a refresh that comes while a token is flying keeps the slot blank.
void TreasureSlotWidget::Reset() {
    LockedState->SetActive(false);
    UnlockedState->SetActive(false);
    buyable = false;
    button->SetInteractable(false);
    SetStatus(TreasureStatus::Invalid);
}

void TreasureSlotWidget::SetStatus(TreasureStatus value) {
    status = value;
    image->SetSprite(LookOf(status).background);
    openTxt->SetTerm({LookOf(status).label});
    openTxt->style.color = status == TreasureStatus::Empty ? Theme::GREY : Color::White();
    // The grade and the duration are cleared here, so ShowChest must fill them in after this call.
    subNameTxt->SetText("");
    ShowOrHide(*durationTxt, "");
    for (Object* part : {timePanel.Get(), &openPriceTmt->GetObject()})
        part->SetActive(status == TreasureStatus::Unlocking);
    readyGlow->SetActive(status == TreasureStatus::Unlocked);
    treasureIcon->GetObject().Get<Pulse>()->SetEnabled(status == TreasureStatus::Unlocked);
    // A slot that cannot be tapped keeps its colours: its own look says why not.
    button->face->GetOrAdd<CanvasGroup>().grey = false;
}

void TreasureSlotWidget::SetInfo(const Ref<TreasureInfo>& info, int idx) {
    treasureInfo = info;
    index = idx;
    Reset();
    info ? ShowChest(DataMgr::Instance()->GetTreasureData(info->TreasureId)) : ShowUnowned();
}

void TreasureSlotWidget::ShowChest(const Ref<TreasureData>& row) {
    UnlockedState->SetActive(true);
    // While beEmpty is set the record's own status is passed over, which also stops the countdown
    // and the tap actions until the token lands.
    SetStatus(beEmpty ? TreasureStatus::Empty : treasureInfo->Status);
    // The range test leans on the order of the enum's values. An empty slot stays tappable:
    // OnClicked does nothing for it, but the first slot of a row also carries the panel's guide
    // handler.
    button->SetInteractable(status >= TreasureStatus::Empty && status <= TreasureStatus::Unlocked);
    LoadIcon(status == TreasureStatus::Empty ? nullptr : row);
    if (status == TreasureStatus::Locked && row) {
        subNameTxt->SetTerm({Global::STR_UI + row->Grade});
        ShowOrHide(*durationTxt, Helpers::GetTimeString(row->Price->Amount));
    }
    // Fills in the time and the price at once instead of leaving old text up until the next frame.
    OnFrame(0);
}

void TreasureSlotWidget::LoadIcon(const Ref<TreasureData>& row) {
    treasureIcon->GetObject().SetActive(row != nullptr);
    if (row) AsyncLoader::Load(GetObject(), *treasureIcon, Global::RES_TREASURE_ICON + row->Icon);
}

void TreasureSlotWidget::ShowUnowned() {
    // Indexes count from 0, so the index equal to the number owned is the next slot: with two
    // owned, slot 2 is offered if the level allows, and slot 3 shows the lock with its level.
    if (IsBuyable() && index == SessionMgr::Instance()->GetTreasureSlotCount()) return SetBuyable(false);
    const auto row = DataMgr::Instance()->GetTreasureSlotData(index + 1);
    LockedState->SetActive(true);
    lockIcon->SetSprite("UI/icon/ico_lock");
    buyTxt->SetText("");
    buyPriceTmt->SetText(
        row ? fmt::format("{}{}{}", IsBuyable() ? "" : Helpers::MINUS_COLOR, Helpers::LEVEL, row->LimitLevel) : "");
}

// Looks only at the login, the table row and the level; whether the slot is next in line is for
// the caller to check, and the price is not considered.
bool TreasureSlotWidget::IsBuyable() const {
    const auto* session = SessionMgr::Instance();
    const auto row = DataMgr::Instance()->GetTreasureSlotData(index + 1);
    return session->IsLoggedIn() && row && session->sessionUserInfo->Level >= row->LimitLevel;
}

void TreasureSlotWidget::SetBuyable(bool force) {
    if (!force && !IsBuyable()) return;
    Reset();
    buyable = true;
    LockedState->SetActive(true);
    lockIcon->SetSprite("UI/icon/ico_plus");
    buyTxt->SetTerm({"LBL_Unlock"});
    buyPriceTmt->SetText(force ? "" : Helpers::PriceToBuy(DataMgr::Instance()->GetTreasureSlotPrice(), true, false));
    button->SetInteractable(true);
}

void TreasureSlotWidget::SetData(int treasureId) {
    Reset();
    if (treasureId == 0) return;
    UnlockedState->SetActive(true);
    // The glow and the pulse come with this status, but Reset has disabled the button, so no tap
    // reaches the opening code, which needs a record.
    SetStatus(TreasureStatus::Unlocked);
    openTxt->SetText("");
    LoadIcon(DataMgr::Instance()->GetTreasureData(treasureId));
}

void TreasureSlotWidget::SetEmpty(bool empty) {
    // True only on the change from blank to shown, so a plain redraw does not bounce.
    const bool landed = std::exchange(beEmpty, empty) && !empty;
    SetInfo(treasureInfo, index);
    if (!landed) return;
    Tweens::KillAll(GetObject(), true);
    Tweens::PunchScale(GetObject(), 0.15f, 0.35f);
}

void TreasureSlotWidget::Refresh() {
    SetInfo(SessionMgr::Instance()->GetTreasureInfo(treasureInfo->Seq), index);
}

void TreasureSlotWidget::OnFrame(float) {
    if (status != TreasureStatus::Unlocking) return;
    const double left = treasureInfo->UnLockLeft;
    timeTxt->SetText(Helpers::GetTimeString(left));
    // The price follows the time left, so it is worked out again on each frame along with the
    // countdown.
    openPriceTmt->SetText(
        Helpers::PriceToBuy(ResourceType::Key, SessionMgr::TimeToKey(TruncateToInt(left)), true, false));
}

void TreasureSlotWidget::OnClicked() {
    if (buyable) {
        // The slot pictured inside the dialog is buyable as well and can be tapped, hence the test
        // that the dialog is not up already.
        if (!GuiMgr::IsShown("SlotDialog")) GuiMgr::ShowElement("SlotDialog", true);
    } else if (status == TreasureStatus::Unlocked) {
        SendTreasureOpenReq(false);
    } else if (status == TreasureStatus::Locked || status == TreasureStatus::Unlocking) {
        if (auto* dialog = GuiMgr::ShowElement<ChestDialog>(ChestDialog::SCREEN, true)) dialog->Setup(treasureInfo);
    }
}

// The reply's delta refreshes the slot, through its panel.
void TreasureSlotWidget::SendTreasureOpenReq(bool withCash) {
    using enum TreasureOpenReq::TreasureOpenType;
    const bool instant = status == TreasureStatus::Unlocking;
    const auto type = instant ? Instant : status == TreasureStatus::Unlocked ? Normal : Invalid;
    // Cash counts only for an instant opening: an Unlocked chest goes out as Normal with WithCash
    // false, even through OpenWithCash.
    ChestDialog::Open(*this, {.Seq = treasureInfo->Seq, .Type = type, .WithCash = instant && withCash});
}

void TreasureSlotWidget::SendTreasureUnlockReq() {
    SessionMgr::Instance()->SendReq(this, TreasureUnlockReq{treasureInfo->Seq}, &TreasureSlotWidget::Refresh);
}

void TreasureSlotWidget::SendTreasureSlotAddReq() {
    SessionMgr::Instance()->SendReq(TreasureSlotAddReq{});
}

}  // namespace Vorn
