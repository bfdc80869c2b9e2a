/*
 * Fills the shop's booster widgets and the dialog that sells one. A widget joins the player's
 * BoosterInfo, which holds status and time left, with the BoosterData from the tables. A tap on a
 * buyable one passes that data to the dialog, which checks the price, sends the purchase and
 * closes on the reply.
 */
#include "lobby/shop/boosters.h"

#include "engine/audio/audio.h"
#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "lobby/hub/lobby.h"
#include "session/price_helpers.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

using Helpers::GetStr;
using Status = BoosterInfo::BoosterStatus;

// Rounds to a whole number, so a rate of 2.2 reads "2x".
std::string MultiplierText(const BoosterData& data) {
    return fmt::format("{}x", RoundToInt(data.IncSpeedRate));
}

}  // namespace

void BoosterWidget::Setup(const Ref<BoosterInfo>& info) {
    boosterInfo = info;
    boosterData = DataMgr::Instance()->GetBoosterData(info->Id);
    // Cleared before the lookup is tested, so a reused widget does not keep the picture of another
    // booster when this one has no data.
    boosterIcon->sprite = {};
    if (!boosterData) return;

    boosterName->SetText(GetStr(boosterData->Name, "UI/"));
    boosterSubName->SetText(GetStr(boosterData->Desc, "UI/"));
    boosterMultiplierTmt->SetText(MultiplierText(*boosterData));
    boosterIcon->SetSprite(Global::RES_UI_ICON + boosterData->Icon);
    boosterIcon->grey = info->Status == Status::Unbuyable;

    const bool running = info->Status == Status::Bought;
    // Price and time exclude each other: a running booster blanks its price and gets its time from
    // ShowTimeLeft, while for any other the duration stays empty.
    boosterPriceTmt->SetText(running ? "" : Helpers::PriceToBuy(boosterData->Price, true, false));
    boosterDurationTxt->SetText("");
    runningFx->SetActive(running);
    ShowTimeLeft();
}

// Runs on each frame and reads LeftTime anew, so the countdown moves without another Setup.
void BoosterWidget::ShowTimeLeft() {
    if (boosterInfo->Status != Status::Bought) return;
    boosterDurationTxt->SetText(GetStr("LBL_Duration") + " : \n" + Helpers::GetTimeString(boosterInfo->LeftTime));
}

void BoosterWidget::OnClick() {
    // Bought and Unbuyable both end here with the same notice; only Buyable opens the dialog.
    if (boosterInfo->Status != Status::Buyable) return GuiMgr::Instance()->NotifyText(GetStr("LBL_BoosterActive"));
    if (!boosterData) return;
    if (auto* dialog = GuiMgr::ShowElement<BoosterDialog>(BoosterDialog::SCREEN, true)) dialog->Setup(boosterData);
}

void BoosterDialog::Setup(const Ref<BoosterData>& data) {
    boosterData = data;
    SetContent();
}

void BoosterDialog::OnRefresh() {
    // The dialog registers for refreshes when it is created, so one can arrive before Setup has
    // given it a booster.
    if (boosterData) SetContent();
}

void BoosterDialog::SetContent() {
    boosterNameTxt->SetText(GetStr(boosterData->Name, "UI/"));
    boosterDurationTxt->SetText(GetStr("LBL_Duration") + " : " + Helpers::GetTimeString(boosterData->CoolTime));
    boosterDescTxt->SetText(GetStr(boosterData->Desc, "UI/"));
    boosterMultiplierTmt->SetText(MultiplierText(*boosterData));
    boosterIcon->SetSprite(Global::RES_UI_ICON + boosterData->Icon);
    purchasePriceTmt->SetText(Helpers::PriceToBuy(boosterData->Price));
}

void BoosterDialog::OnClickPurchase() {
    // When the player is short, the gem popup opens and this dialog is not hidden.
    SessionMgr::Instance()->HasResource(boosterData->Price) ? SendBoosterBuyReq() : Lobby::ShowGemPopup();
}

void BoosterDialog::SendBoosterBuyReq() {
    SessionMgr::Instance()->SendReq(this, BoosterBuyReq{boosterData->Id}, &BoosterDialog::RecvBoosterBuyRes);
    // The sound goes with the request and does not wait for the reply.
    World::Get<Audio>().Play(boostSound);
}

void BoosterDialog::RecvBoosterBuyRes() {
    GuiMgr::HideElement(SCREEN);
}

}  // namespace Vorn
