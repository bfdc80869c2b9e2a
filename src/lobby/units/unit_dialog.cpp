/*
 * Runs the unit dialog: it shows one unit's statistics and sends the requests to upgrade or
 * degrade it. UnitDetailWidget keeps only the unit's sequence number and reads everything again
 * through its card after a successful change. UnitDialog lays the walkthrough over this, with one
 * arrow that points first at the upgrade button and then at the use button. It moves on when
 * onUpgrade fires, and afterwards passes the walkthrough to UnitUsePanel.
 */
#include "lobby/units/unit_dialog.h"

#include "engine/audio/audio.h"
#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "gamedata/record_helpers.h"
#include "lobby/rewards/reward_spirit.h"
#include "lobby/units/unit_deck.h"
#include "lobby/units/unit_list.h"
#include "session/session_mgr.h"

namespace Vorn {

void UnitStatusWidget::SetData(int unitId, bool upgradable) {
    const auto unit = DataMgr::Instance()->GetUnitData(unitId);
    // Without a next level, or when the upgrade can't be had, this is null and each row below
    // reports a rise of 0.
    const auto next = upgradable && unit->NextId > 0 ? DataMgr::Instance()->GetUnitData(unit->NextId) : nullptr;
    // The pointer to member picks the same statistic from both levels. With an Atk of 40 now and
    // 46 at the next level, the row shows 40 followed by NextStatStr(6).
    const auto showRising = [&](StatusWidget& row, int UnitData::*stat) {
        const int value = (*unit).*stat;
        row.statusValue->SetText(std::to_string(value) + Helpers::NextStatStr(next ? (*next).*stat - value : 0));
    };
    showRising(*attack, &UnitData::Atk);
    showRising(*defense, &UnitData::Def);
    showRising(*hp, &UnitData::Hp);
    showRising(*poison, &UnitData::Poison);
    showRising(*missile, &UnitData::Light);
    showRising(*melee, &UnitData::Dark);
    speed->statusValue->SetText(Helpers::UnitSpeedStr(unit->UnitSpeed));
    range->statusValue->SetText(fmt::format("{}", unit->MoveRange));
    target->statusValue->SetText(Helpers::UnitTargetStr(unit->TargetType));
    fire->statusValue->SetNumber(unit->Fire);
    cold->statusValue->SetNumber(unit->Cold);
    capacity->statusValue->SetNumber(unit->Capacity);
}

void UnitDetailWidget::OnCreated() {
    unitUpgradeButton->onClick.Add(this, &UnitDetailWidget::OnClickUpgrade);
    unitDegradeButton->onClick.Add(this, &UnitDetailWidget::OnClickDegrade);
    unitUseButton->onClick.Add(this, &UnitDetailWidget::OnClickUse);
    unitInfoWidget->SetUprade(*unitUpgradeButton, *unitUpgradeButton->label);
    unitInfoWidget->SetDegrade(*unitDegradeButton, *unitDegradeButton->label);
}

void UnitDetailWidget::Setup(const Ref<UnitInfo>& info) {
    unitSeq = info->Seq;
    Refresh();
}

void UnitDetailWidget::Refresh() {
    // The card comes first, because the unit's record and IsUpgradable below are both read from
    // it.
    unitInfoWidget->SetInfo(unitSeq);
    const auto unit = DataMgr::Instance()->GetUnitData(unitInfoWidget->UnitInfo()->UnitId);
    if (!unit) return;
    unitStatusWidget->SetData(unit->Id, unitInfoWidget->IsUpgradable());
    unitTitleTxt->SetText(
        fmt::format("{}{} {}", Helpers::LEVEL, unit->Level, Helpers::GetStr(unit->Name, Global::STR_UNIT)));
    unitDescTxt->SetText(Helpers::GetStr(unit->Desc, Global::STR_UNIT));
}

// There are three outcomes. An upgrade that can be paid for is sent at once, and onUpgrade waits
// for the reply. Otherwise onUpgrade fires here, and the player gets either the shortage popup,
// when only the price is missing, or a notice. Paying through the popup sends a request after all,
// so onUpgrade fires a second time with its reply.
void UnitDetailWidget::OnClickUpgrade() {
    const bool upgradable = unitInfoWidget->IsUpgradable();
    const Ref<Resource> price = unitInfoWidget->UnitDataWidget().UnitData()->UpgradePrice;
    if (upgradable && SessionMgr::Instance()->HasResource(price)) return SendUnitUpgradeReq(false);

    onUpgrade.Fire();
    if (upgradable) return Lobby::ShowShortagePopup(price, {this, &UnitDetailWidget::UpgradeWithCash});
    GuiMgr::Instance()->NotifyText(Helpers::GetStr("LBL_UnitShortage"));
}

void UnitDetailWidget::SendUnitUpgradeReq(bool withCash) {
    SessionMgr::Instance()->SendReq(this, UnitUpgradeReq{unitSeq, withCash}, &UnitDetailWidget::RecvUnitUpgradeRes);
    // The effect plays on sending, before the outcome is known. The button stays disabled until
    // the reply, so a second press can't send another upgrade meanwhile.
    UpgradeEffect();
    unitUpgradeButton->SetInteractable(false);
}

void UnitDetailWidget::RecvUnitUpgradeRes(const Reply<UnitUpgradeRes>& res) {
    // Comes before the check for failure, so that a refused upgrade can be tried again.
    unitUpgradeButton->SetInteractable(true);
    onUpgrade.Fire();
    if (!res.Failed()) Refresh();
}

void UnitDetailWidget::OnClickDegrade() {
    // The payout is noted before the request, because the reply refreshes the card to the lower
    // level, and asking the card then would give the price for that level.
    unitDegradePrice = unitInfoWidget->GetDegradePrice();
    SessionMgr::Instance()->SendReq(this, UnitDegradeReq{unitSeq}, &UnitDetailWidget::RecvUnitDegradeRes);
}

void UnitDetailWidget::RecvUnitDegradeRes() {
    Refresh();
    UpgradeEffect();
    EnergySpirit::Generate(&unitDegradeButton->label->GetObject(), *unitDegradePrice);
}

void UnitDetailWidget::SendDevUnitReq(DevUnitReq::ChangeType type) {
    SessionMgr::Instance()->SendReq(this, DevUnitReq{type, unitSeq}, &UnitDetailWidget::RecvDevUnitRes);
}

void UnitDetailWidget::RecvDevUnitRes() {
    Log::Info("DEV : Unit level modified.");
    Refresh();
    UpgradeEffect();
}

void UnitDetailWidget::OnClickUse() {
    Lobby::Instance()->UnitList->Hide(unitInfoWidget->UnitInfo());
    GuiMgr::HideElement(SCREEN);
}

void UnitDetailWidget::UpgradeEffect() {
    unitUpgradeEffect->Play();
    unitInfoWidget->PunchEffect();
    World::Get<Audio>().Play("upgrade");
}

// Overwrites `guide`, so the callers make sure that no arrow exists: one left here would stay on
// the screen with nothing to remove it.
void UnitDialog::PointAt(Button& button) {
    guide = ArrowGuide::Create(GetObject(), button.GetObject());
    guide->Setup(240, 100, true);
}

void UnitDialog::GuideUpgradeButton() {
    GetObject().Get<Screen>()->Show(true);
    // An existing arrow is only shown again. Going further would add the listener below once more.
    if (guide) return guide->GetObject().SetActive(true);
    PointAt(*unitDetailWidget->unitUpgradeButton);
    // Listens to onUpgrade and not to the button's click, so a sent upgrade moves the walkthrough
    // on only when its reply arrives, even if it failed.
    unitDetailWidget->onUpgrade.Add(guide, [this] { OnClickUpgradeButton(); });
    // The dialog learns its unit after this, and one at its top level has no upgrade to press.
    Delay(guide, 0, [this] {
        if (unitDetailWidget->unitInfoWidget->IsMaxLevel()) OnClickUpgradeButton();
    });
}

void UnitDialog::OnClickUpgradeButton() {
    // EndGuide must come first, as it empties `guide`. With the old arrow still there,
    // GuideUseButton would return early and never point at the use button.
    EndGuide();
    GuideUseButton();
}

void UnitDialog::GuideUseButton() {
    if (guide) return guide->GetObject().SetActive(true);
    PointAt(*unitDetailWidget->unitUseButton);
    unitDetailWidget->unitUseButton->onClick.Add(guide, [this] { OnClickUseButton(); });
}

void UnitDialog::OnClickUseButton() {
    EndGuide();
    // The panel draws its own arrow from here on, and its Hide later leads the player to the home
    // tab.
    Lobby::Instance()->UnitUsePanel->Guide();
}

}  // namespace Vorn
