/*
 * Shows a tower's attributes row by row and sends the requests that upgrade or evolve it. Setup
 * fills the rows with their upgrades on offer, while SetInfo and SetData fill them read-only; each
 * first stores its tower through Keep, which also sets the evolve button. A tap on a row checks
 * the price, sends the request and asks the TowerDetailWidget above it for the effect, so such a
 * row must sit below one.
 */
#include "lobby/towers/tower_detail.h"

#include "engine/audio/audio.h"
#include "frame/global.h"
#include "frame/helpers.h"
#include "lobby/hub/lobby.h"
#include "session/price_helpers.h"
#include "session/session_mgr.h"

namespace Vorn {

Ref<TowerAttribData> AttributeOf(const Ref<TowerInfo>& tower, int attribIdx) {
    // Indexes count from 1 and the list from 0, so attribute 1 is read at place 0.
    const auto attribute = tower->Attribs.ValueAt(attribIdx - 1);
    return attribute ? DataMgr::Instance()->GetTowerAttribData(attribute->Group, attribute->Level) : nullptr;
}

void TowerAttribWidget::Setup(int idx, const Ref<TowerAttribData>& data) {
    attribIdx = idx;
    GetObject().SetActive(data != nullptr);
    if (!data) return;
    attribIcon->SetSprite(Global::RES_UI_ICON + data->Icon);
    attribLevel->SetText(fmt::format("Level {}", data->DisplayLevel));
    attribName->SetTerm({Global::STR_TOWER + data->Name});
    attribValue->SetText(fmt::format("{}{}", data->Value, Helpers::MarkTypeToString(data->MarkType)));
    // Rows without an upgrade button lack the other upgrade parts too. Where they exist, they are
    // all cleared here, and Refresh then brings back the ones that apply.
    if (!upgradeButton) return;
    attribNextValue->SetText("");
    upgradeButton->GetObject().SetActive(false);
    upgradeMaxTxt->SetActive(false);
}

void TowerAttribWidget::Initialize(int64_t seq, int idx, const Ref<TowerAttribData>& data) {
    towerSeq = seq;
    attribIdx = idx;
    Refresh(data);
}

void TowerAttribWidget::Refresh(const Ref<TowerAttribData>& data) {
    Setup(attribIdx, data);
    if (!upgradeButton) return;
    // Without a next level, the note takes the place of the button and its price.
    if (data->NextId <= 0) return upgradeMaxTxt->SetActive(true);

    upgradeButton->GetObject().SetActive(true);
    upgradeButton->label->SetText(Helpers::PriceToBuy(data->ReqPrice));
    if (const auto next = DataMgr::Instance()->GetTowerAttribData(data->NextId)) {
        // Rounded to one decimal, so that going from 1.2 to 1.5 reads +0.3 and not a long
        // fraction.
        const double gain = RoundToInt((next->Value - data->Value) * 10) / 10.0;
        attribNextValue->SetText(fmt::format("+{}{}", gain, Helpers::MarkTypeToString(data->MarkType)));
    }
}

void TowerAttribWidget::OnClickUpgrade() {
    const auto* session = SessionMgr::Instance();
    // The attribute is looked up afresh, so the price is that of the session's present level and
    // not of the one last drawn.
    if (session->HasResource(AttributeOf(session->GetTowerInfo(towerSeq), attribIdx)->ReqPrice))
        SendTowerUpgradeReq(false);
}

void TowerAttribWidget::SendTowerUpgradeReq(bool withCash) {
    // The reply handler only frees the button; the row's values change when Refresh or Setup is
    // called again.
    SessionMgr::Instance()->SendReq(this, TowerUpgradeReq{towerSeq, attribIdx, withCash},
                                    [this](const Reply<TowerUpgradeRes>&) { upgradeButton->SetInteractable(true); });
    GetObject().GetInParents<TowerDetailWidget>()->UpgradeFx(attribIdx);
    // Ends a punch still running from an earlier tap, so that the two do not add up on the icon's
    // scale.
    Tweens::KillAll(attribIcon->GetObject(), true);
    Tweens::PunchScale(attribIcon->GetObject(), 0.4f, 0.4f, 5);
    // Locked until the reply, so that a second tap cannot order the upgrade twice.
    upgradeButton->SetInteractable(false);
}

void TowerDetailWidget::Setup(const Ref<TowerInfo>& info) {
    Keep(info, DataMgr::Instance()->GetTowerData(info->TowerId));
    for (int idx = 1; TowerAttribWidget * row : towerAttribWidgets) {
        row->Initialize(info->Seq, idx, AttributeOf(info, idx));
        ++idx;
    }
}

void TowerDetailWidget::SetInfo(const Ref<TowerInfo>& info) {
    Keep(info, DataMgr::Instance()->GetTowerData(info->TowerId));
    for (int i = 0; i < std::ssize(towerAttribWidgets); ++i)
        towerAttribWidgets[i]->Setup(i + 1, AttributeOf(info, i + 1));
}

void TowerDetailWidget::SetData(const Ref<TowerData>& data) {
    Keep(nullptr, data);
    for (int i = 0; i < std::ssize(towerAttribWidgets); ++i) {
        const int group = data->AttribGroups.ValueAt(i);
        // A family that is not owned is shown at level 1 of its groups. Group 0 stands for no
        // attribute and hides the row.
        towerAttribWidgets[i]->Setup(i + 1, group != 0 ? DataMgr::Instance()->GetTowerAttribData(group, 1) : nullptr);
    }
}

void TowerDetailWidget::Keep(const Ref<TowerInfo>& info, const Ref<TowerData>& data) {
    towerInfo = info;
    towerData = data;
    // Set for a family that is not owned too: a list cell used again must not offer to evolve it.
    towerEvolveButton->GetObject().SetActive(CanEvolve());
    towerEvolveButton->label->SetText(Helpers::PriceToBuy(data->EvolvePrice));
}

bool TowerDetailWidget::CanEvolve() const {
    for (int idx = 1; idx <= std::ssize(towerInfo->Attribs); ++idx) {
        if (AttributeOf(towerInfo, idx)->NextId > 0) return false;
    }
    return towerInfo && towerData->NextId > 0;
}

void TowerDetailWidget::UpgradeFx(int attribIdx) {
    // The tower list's cells have no effects, and stay silent too.
    if (!towerInfo || towerUpgradeFxs.empty()) return;
    // The effect goes by the type of resource that the upgrade costs; a type beyond the list of
    // effects still gets the sound.
    const int energy = Extensions::ToEngeryIndex(AttributeOf(towerInfo, attribIdx)->ReqPrice->Type);
    if (energy < std::ssize(towerUpgradeFxs)) towerUpgradeFxs[energy]->Play();
    World::Get<Audio>().Play("upgrade");
}

void TowerDetailWidget::OnClickEvolve() {
    if (SessionMgr::Instance()->HasResource(towerData->EvolvePrice)) return SendTowerEvolveReq(false);
    // The popup gets EvolveWithCash to call, which sends the same request with the cash flag set.
    Lobby::ShowShortagePopup(towerData->EvolvePrice, {this, &TowerDetailWidget::EvolveWithCash});
}

void TowerDetailWidget::SendTowerEvolveReq(bool withCash) {
    // The reply plays the upgrade effect of attribute 1.
    SessionMgr::Instance()->SendReq(this, TowerEvolveReq{towerInfo->Seq, withCash},
                                    &TowerDetailWidget::RecvTowerEvolveRes);
}

}  // namespace Vorn
