#pragma once

#include <optional>

#include "puzzle/board/block_chain.h"
#include "puzzle/board/puzzle_grid.h"

// Runs of three and more, the specials that they make, and the moves that lead to them.
namespace Vorn {

struct Move {
    Coordinate from, to;
};

// Makes a special of a block that has just arrived in a long run.
void FindChain(const PuzzleGrid& grid, PuzzleBlock& block);

// The runs of which the block is the bottom or left end; empty when there are none. Unless it is for a hint, this makes
// the specials that their shape earns.
BlockChain GetStartingChain(const PuzzleGrid& grid, PuzzleBlock& block, bool hint);

// The swaps that make a run or join two specials, from the bottom left. The board has to be stable.
std::vector<Move> PossibleMoves(PuzzleGrid& grid);

// The blocks to show as a hint; empty when the board has to be reshuffled.
BlockChain GetMatch(PuzzleGrid& grid);

}  // namespace Vorn
