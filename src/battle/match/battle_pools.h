#pragma once

#include "engine/scene/spawn_pool.h"

namespace Vorn {

// These two last for the whole run.
inline constexpr const char* POOL_BATTLE = "Battle";
inline constexpr const char* POOL_PUZZLE = "Puzzle";
// These end with the arena.
inline constexpr const char* POOL_UNIT = "Unit";
inline constexpr const char* POOL_SKILL = "Skill";
inline constexpr const char* POOL_AMMO = "Ammo";
inline constexpr const char* POOL_EFFECT = "Effect";

inline constexpr const char* UNIT_TEMPLATE = "Battle/Unit";
inline constexpr const char* TOWER_TEMPLATE = "Battle/Tower";
inline constexpr const char* BLUE_BAR_TEMPLATE = "Battle/BlueHpBar";
inline constexpr const char* RED_BAR_TEMPLATE = "Battle/RedHpBar";
inline constexpr const char* NUMBER_TEMPLATE = "Battle/BattleNumber";

// The pool of that name, which is made when the scene was entered without preloading.
SpawnPool& BattlePool(const char* name);

// The template `folder + name`. Null for an empty name, and for an unknown one, which is reported.
const Template* FindBattleTemplate(const char* folder, const std::string& name);

}  // namespace Vorn
