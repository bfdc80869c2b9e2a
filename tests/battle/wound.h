#pragma once

#include "battle/towers/tower.h"

namespace Vorn {

// Takes that share of its full hit points from the side's tower.
inline void Wound(Battlefield& field, UnitSide side, float share) {
    Tower& tower = *field.TowerOf(side);
    const SkillData blow{.SkillType = SkillType::AtkAtkPercent, .SkillValue = 100};
    tower.TakeDamage({}, blow, RoundToInt(tower.HealthPointMax() * share));
}

}  // namespace Vorn
