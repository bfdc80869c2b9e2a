/*
 * Converts between the enums for blocks, elements and tower attributes by arithmetic on their
 * values, so reordering any of them changes the results.
 */
#pragma once

#include "protocol/tables/skills.h"
#include "protocol/tables/towers.h"
#include "protocol/tables/units.h"
#include "puzzle/board/puzzle_block.h"

namespace Vorn::TypeExt {

// One shared bit is enough; b need not be wholly contained in a. A zero tag matches nothing.
inline bool Includes(UnitTag a, UnitTag b) {
    return (static_cast<int>(a) & static_cast<int>(b)) > 0;
}

inline bool IsPhysical(DamageType type) {
    return type == DamageType::Melee || type == DamageType::Missile;
}

// Elements lie one above the colours, so colour 0 becomes element 1. Rainbow has no element and
// must be caught before the sum.
inline ElementalType ToElementalType(PuzzleBlockType color) {
    if (color == PuzzleBlockType::Rainbow) return ElementalType::Invalid;
    return static_cast<ElementalType>(static_cast<int>(color) + 1);
}

inline PuzzleBlockType ToPuzzleBlockType(ElementalType element) {
    if (element == ElementalType::Invalid) return PuzzleBlockType::Rainbow;
    return static_cast<PuzzleBlockType>(static_cast<int>(element) - 1);
}

inline TowerAttribType ToTowerAttribType(PuzzleBlockType color) {
    if (color < PuzzleBlockType::Red || color > PuzzleBlockType::Purple) return TowerAttribType::Invalid;
    return static_cast<TowerAttribType>(static_cast<int>(TowerAttribType::IncFire) + static_cast<int>(color));
}

}  // namespace Vorn::TypeExt
