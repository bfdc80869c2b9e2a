/*
 * Describes a skill in one flat row: whom it aims at, what damage it does, and how its effects and
 * projectile behave. The enums are the vocabulary of that row, and 0 is the unset value in each of
 * them.
 */
#pragma once

#include "protocol/tables/units.h"

namespace Vorn {
inline namespace Protocols {

enum class BattleTargetType { Invalid, MoveTarget, MostClose, MostDamaged, Self, SelfDamaged };

enum class BattleTargetSide { Invalid, Ally, Enemy };

enum class SkillType { Invaild, AtkAtkPercent, HealAtkPercent };

// Does not line up with ElementalType past Poison. Melee is 4 and Missile 5, where that enum has
// Light 4 and Dark 5, yet UnitData's Dark resists Melee and its Light resists Missile, so a cast
// would cross the two.
enum class DamageType { Invalid, Fire, Cold, Poison, Melee, Missile };

enum class ProjectileAttribute { Invalid, Normal, Pierce };

enum class ProjectileType { Invaild, Flat, Curved, Guided };

enum class SkillCondition { Invalid, Idle, Run, Dash };

enum class SkillAnimType { Invalid, Attack, Skill };

enum class TargetPointType { Invalid, HitPoint, FeetPoint };

struct SkillData {
    int Id = 0;
    String Name;
    BattleTargetType TargetType{};
    BattleTargetSide TargetSide{};
    // Starts as Base, which is 0 and shares no bit with any tag. All is 3, so testing it against
    // Air, 2, gives 2.
    UnitTag TargetUnitTag{};
    Protocols::SkillType SkillType{};
    Protocols::DamageType DamageType{};
    // With an attack of 200, a value of 150 comes to 300.
    int SkillValue = 0;  // Percent of the owner's attack.
    float AtkDelay = 0;
    float AtkRange = 0;
    float AreaRange = 0;
    float AreaValue = 0;
    int Knockback = 0;  // 0 to 10.
    int Stun = 0;       // Percent chance.
    Protocols::DamageType DotType{};
    int DotValue = 0;
    int DotDuration = 0;
    String SelfEffect;
    String TargetEffect;
    String SceneEffect;
    float ShakeRange = 0;
    float ShakeDuration = 0;
    String Projectile;
    Protocols::ProjectileAttribute ProjectileAttribute{};
    Protocols::ProjectileType ProjectileType{};
    float ProjectileSpeed = 0;
    float ProjectileDegree = 0;
    float ProjectileAmount = 0;
    float ProjectileRpsX = 0;
    float ProjectileRpsY = 0;
    float ProjectileRpsZ = 0;
    int ProjectileLength = 0;
    int Priority = 0;
    Protocols::SkillCondition SkillCondition{};
    Protocols::SkillAnimType SkillAnimType{};
    String SpawnPoint;
    float SpawnPointX = 0;
    float SpawnPointY = 0;
    float SpawnPointZ = 0;
    Protocols::TargetPointType TargetPointType{};
    float TargetPointRadius = 0;
};

}  // namespace Protocols
}  // namespace Vorn
