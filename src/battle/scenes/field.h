#pragma once

#include "battle/match/battlefield.h"

namespace Vorn {

// Where units may walk; its y is the world's z.
inline constexpr Rect FIELD_AREA{-9.5f, -4, 19, 8};
inline constexpr float TOWER_DISTANCE = 8;  // From the middle of the field.
// The z of each deck slot's spawn point.
inline constexpr std::array SPAWN_LANES{-1.5f, 1.5f, 0.0f, 3.0f, -3.0f};

// Lays out the tower points, the spawn points, the path grid and the fence below the battlefield's object.
void BuildField(Battlefield& field);

}  // namespace Vorn
