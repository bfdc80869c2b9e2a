#pragma once

#include "protocol/resource.h"

namespace Vorn {
inline namespace Protocols {

// Tested as bits.
enum class UnitTag { Base, Ground, Air, All };

enum class ElementalType { Invalid, Fire, Cold, Poison, Light, Dark };

enum class TribeType { Invalid, Human, Elf, Dwarf, Skeleton, Orc, Goblin, Etc };

enum class LineType { Invaild, Bottom, Top, Mid };

enum class MoveTargetType { Invalid, Enemy, EnemyFront, Ally, AllyFront };

enum class UnitSpeed { Invalid, VerySlow, Slow, Normal, Fast, VeryFast };

enum class TargetType { Invalid, Ground, Air, All, Self, Ally };

// One level of a unit. All levels of a unit share its Group.
struct UnitData {
    int Id = 0;
    int Group = 0;
    String Name;
    String Icon;
    int Level = 0;
    String ModelName;
    int SpawnCount = 0;
    String SpawnPoint;
    Protocols::TribeType TribeType{};
    int ReqAmount = 0;  // The copies that an upgrade takes.
    Ref<Resource> UpgradePrice;
    int NextId = 0;  // 0 at the highest level.
    int PreviousId = 0;
    int Star = 0;
    int Atk = 0;
    int Hp = 0;
    int Def = 0;
    int Fire = 0;
    int Cold = 0;
    int Poison = 0;
    int Light = 0;  // Resists Missile damage.
    int Dark = 0;   // Resists Melee damage.
    Protocols::LineType LineType{};
    Protocols::ElementalType ElementalType{};
    float Radius = 0;
    float Height = 0;
    float Center = 0;
    float MoveRange = 0;
    Protocols::MoveTargetType MoveTargetType{};
    Protocols::UnitTag MoveTargetUnitTag{};
    float DashMin = 0;
    float DashMax = 0;
    float DashSpeed = 0;
    String DashEffect;
    int Order = 0;
    float Speed = 0;
    Protocols::UnitSpeed UnitSpeed{};
    List<int> SkillIDs;
    int Cost = 0;  // The spirit that fills its gauge.
    Protocols::UnitTag UnitTag{};
    bool IsWasting = false;  // Its attack uses it up.
    int Exp = 0;
    bool ToonRender = false;
    int LeagueId = 0;
    bool Used = false;
    int BattlePower = 0;
    int IncrBP = 0;
    int Family = 0;
    String Desc;
    Ref<Resource> DegradePrice;
    int Capacity = 0;
    Protocols::TargetType TargetType{};
};

struct UnitPrice {
    int Id = 0;
    int League = 0;
    int Star = 0;
    int Amount = 0;
    int Chance = 0;
    ResourceType PriceType{};
    int PriceAmount = 0;
    int LimitLevel = 0;
};

}  // namespace Protocols
}  // namespace Vorn
