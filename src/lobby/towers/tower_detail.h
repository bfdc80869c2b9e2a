#pragma once

#include "frame/kit/layout.h"
#include "protocol/records.h"

namespace Vorn {

// One attribute of a tower. Its index counts from 1, as the server's does.
class TowerAttribWidget : public Component {
public:
    Handle<Image> attribIcon;
    Handle<Label> attribLevel;
    Handle<Label> attribName;
    Handle<Label> attribValue;
    // Only a row that can upgrade has these.
    Handle<Label> attribNextValue;
    Handle<Button> upgradeButton;
    Handle<Object> upgradeMaxTxt;

    // Read-only. A row without data hides itself.
    void Setup(int idx, const Ref<TowerAttribData>& data);
    // With its upgrade on offer.
    void Initialize(int64_t seq, int idx, const Ref<TowerAttribData>& data);
    void Refresh(const Ref<TowerAttribData>& data);

    void OnClickUpgrade();
    void SendTowerUpgradeReq(bool withCash);
    void UpgradeWithCash() { SendTowerUpgradeReq(true); }

private:
    int64_t towerSeq = 0;
    int attribIdx = 0;
};

// The level row of the tower's attribute `attribIdx`; absent when it has no such attribute.
Ref<TowerAttribData> AttributeOf(const Ref<TowerInfo>& tower, int attribIdx);

// A tower's attributes, and the button that evolves it once they are all at their top.
class TowerDetailWidget : public Component {
public:
    std::vector<Handle<TowerAttribWidget>> towerAttribWidgets;
    Handle<Button> towerEvolveButton;
    std::vector<Handle<ParticleSystem>> towerUpgradeFxs;  // By energy; none in the list.

    void Setup(const Ref<TowerInfo>& info);
    void Refresh(const Ref<TowerInfo>& info) { Setup(info); }
    // Read-only: an owned tower, and a family that is not owned.
    void SetInfo(const Ref<TowerInfo>& info);
    void SetData(const Ref<TowerData>& data);

    void UpgradeFx(int attribIdx);
    void OnClickEvolve();
    void OnClickUpgrade(int attribIdx) { towerAttribWidgets.at(attribIdx - 1)->OnClickUpgrade(); }

private:
    void Keep(const Ref<TowerInfo>& info, const Ref<TowerData>& data);
    bool CanEvolve() const;
    void SendTowerEvolveReq(bool withCash);
    void EvolveWithCash() { SendTowerEvolveReq(true); }
    void RecvTowerEvolveRes() { UpgradeFx(1); }

    Ref<TowerInfo> towerInfo;
    Ref<TowerData> towerData;
};

}  // namespace Vorn
