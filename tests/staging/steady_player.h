#pragma once

#include "puzzle/puzzle.h"

// Lets the board come to rest, and then makes the best swap that it sees, or the one that the tutorial points at.
namespace Vorn::SteadyPlayer {

inline constexpr float GLANCE = 0.25f;  // Seconds between two looks at the board.
inline constexpr double LONGEST_MATCH = 900;

// Nothing while there is no swap to make.
std::optional<Move> NextMove(Puzzle& puzzle);

}  // namespace Vorn::SteadyPlayer
