#pragma once

#include "battle/hud/world_marks.h"
#include "battle/towers/tower.h"
#include "battle/units/unit.h"

namespace Vorn {

Color TeamColor(UnitSide side);

// Beside a Unit: dresses its model in its side's colour, and shows its bar and its numbers.
class UnitLook : public Component {
public:
    static constexpr const char* RING_NAME = "TeamRing";

private:
    void OnCreated() override;
    void Dress();
    void AddBar();
    void RemoveBar();
    void ShowHpChange(int amount, const SkillData& skill);
    BattleNumber* ShowNumber(int value);
    void ShowDeath();

    Handle<Unit> unit;
    Handle<Model> ring;
    Handle<UnitHpBar> hpBar;
};

// Beside a Tower: dresses its model in its side's colour, and lets it reel and collapse.
class TowerLook : public Component {
private:
    void OnCreated() override;
    void Reel(int crownsLeft);
    void Collapse(Object& building);

    Handle<Tower> tower;
};

}  // namespace Vorn
