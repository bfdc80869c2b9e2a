#pragma once

#include "protocol/tables/units.h"

namespace Vorn {
inline namespace Protocols {

enum class TowerAttribType {
    Invalid,
    Atk,
    Def,
    Hp,
    Fire,
    Cold,
    Poison,
    Light,
    Dark,
    IncFire,
    IncCold,
    IncPoison,
    IncLight,
    IncDark,
    IncMove,
    InitMove,
    IncAtkSpeed,
    IncAmmo,
    IncHint
};

enum class MarkType { Invalid, Number, Percent };

// One step of a tower's evolution. The steps of a chain share its Group.
struct TowerData {
    int Id = 0;
    String Name;
    String Icon;
    int LeagueLimit = 0;
    int Group = 0;
    int Order = 0;
    int NextId = 0;
    String ModelName;
    Protocols::ElementalType ElementalType{};
    List<int> SkillIds;
    List<int> ActiveSkillIds;
    int AmmoCount = 0;
    Ref<Resource> BuyPrice;
    List<int> AttribGroups;  // By slot; 0 leaves a slot empty.
    bool IsUsable = false;
    String Desc;
    Ref<Resource> EvolvePrice;
    Protocols::TargetType TargetType{};
};

// One level of one attribute of a tower.
struct TowerAttribData {
    int Id = 0;
    int Group = 0;
    String Name;
    String Icon;
    int Level = 0;
    int NextId = 0;
    Protocols::TowerAttribType TowerAttribType{};
    float Value = 0;
    Protocols::MarkType MarkType{};
    Ref<Resource> ReqPrice;
    int DisplayLevel = 0;
};

}  // namespace Protocols
}  // namespace Vorn
