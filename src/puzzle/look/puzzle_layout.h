#pragma once

#include "frame/kit/layout.h"
#include "puzzle/puzzle.h"

namespace Vorn {

// Builds the board, its effects and the tutorial's panel in the middle of an area of at least 720 x 590.
Puzzle& BuildPuzzle(Layout area);

// Makes and fills the pool "Puzzle", which lasts for the whole run, unless it exists.
void PreloadPuzzlePool();

}  // namespace Vorn
