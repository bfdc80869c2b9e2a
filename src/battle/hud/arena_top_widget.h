#pragma once

#include "battle/towers/tower.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls.h"

namespace Vorn {

// A tower's hit points with the crowns that it still has, and the number of crowns that its side has won.
class TowerHpBar : public Component {
public:
    Template crownTemplate;  // Carries a CrownPointSpirit.
    std::vector<Handle<Object>> crownPositions;
    Handle<Label> crownPointTmt;
    Handle<ValueBar> hpBar;
    Handle<Label> hpTmt;

    void Initialize(Tower& shown);
    void AddCrown();
    int CrownPoint() const { return crownPoint; }

private:
    void OnLateFrame(float) override;
    void LaunchCrown(int index);

    Handle<Tower> tower;
    int crownPoint = 0;
};

// Both towers' bars, and the flags that won crowns fly to.
class ArenaTopWidget : public Component {
public:
    Handle<Object> PlayerCrownFlag;
    Handle<Object> EnemyCrownFlag;
    Handle<TowerHpBar> PlayerHpBar;
    Handle<TowerHpBar> EnemyHpBar;

    Object& GetCrownFlag(UnitSide side) const { return side == UnitSide::Player ? *PlayerCrownFlag : *EnemyCrownFlag; }
    void AddCrown(UnitSide side) { (side == UnitSide::Player ? PlayerHpBar : EnemyHpBar)->AddCrown(); }
};

// A crown on its way from the tower that lost it to the other side's flag.
class CrownPointSpirit : public Component {
public:
    float flyingDuration = 1.5f;

    void Initialize(ArenaTopWidget& target, UnitSide targetSide);

private:
    void Arrive();

    Handle<ArenaTopWidget> topWidget;
    UnitSide side{};
};

}  // namespace Vorn
