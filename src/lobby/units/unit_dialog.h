#pragma once

#include "lobby/hub/arrow_guide.h"
#include "lobby/hub/small_pieces.h"
#include "protocol/records.h"
#include "session/net/request.h"
#include "widgets/unit_info_widget.h"

namespace Vorn {

// A unit's statistics, with what the next level adds when it can be had.
struct UnitStatusWidget : Component {
    Handle<StatusWidget> attack, defense, hp, speed, range, target, fire, cold, poison, missile, melee, capacity;

    void SetData(int unitId, bool upgradable);
};

// The content of the unit dialog: the unit, and what can be done with it.
class UnitDetailWidget : public Component, public IUnitDialog {
public:
    // After every attempt to upgrade, whether or not it succeeded.
    Event<> onUpgrade;

    Handle<UnitInfoWidget> unitInfoWidget;
    Handle<UnitStatusWidget> unitStatusWidget;
    Handle<Button> unitUpgradeButton;
    Handle<Button> unitDegradeButton;
    Handle<Button> unitUseButton;
    Handle<Label> unitTitleTxt;
    Handle<Label> unitDescTxt;
    Handle<ParticleSystem> unitUpgradeEffect;

    void Setup(const Ref<UnitInfo>& info) override;
    void Refresh();
    void SendDevUnitReq(DevUnitReq::ChangeType type);

private:
    void OnCreated() override;
    void OnClickUpgrade();
    void SendUnitUpgradeReq(bool withCash);
    void UpgradeWithCash() { SendUnitUpgradeReq(true); }
    void RecvUnitUpgradeRes(const Reply<UnitUpgradeRes>& res);
    void OnClickDegrade();
    void RecvUnitDegradeRes();
    void RecvDevUnitRes();
    void OnClickUse();
    void UpgradeEffect();

    int64_t unitSeq = 0;
    Ref<Resource> unitDegradePrice;  // The payout of the degrade under way.
};

// The dialog's share of the walkthrough: the upgrade button, and then the use button.
class UnitDialog : public Component {
public:
    Handle<UnitDetailWidget> unitDetailWidget;

    void GuideUpgradeButton();
    void GuideUseButton();

private:
    void PointAt(Button& button);
    void EndGuide() { std::exchange(guide, nullptr)->GetObject().Destroy(); }
    void OnClickUpgradeButton();
    void OnClickUseButton();

    Handle<ArrowGuide> guide;
};

}  // namespace Vorn
