#pragma once

#include "engine/scene/object.h"
#include "puzzle/board/puzzle_grid.h"

namespace Vorn {

// Turns a drag from a block towards its neighbour into a swap on the fixed-step clock: at most one for each touch.
class PuzzleTouch {
public:
    static constexpr float BLOCK_SWAP_BIAS = 0.1f;  // In cells.

    // `board` is the object that catches the pointer, and whose space is the grid's.
    void Update(const Object& board, const PuzzleGrid& grid);
    void Deselect() { selectedBlock = nullptr; }

private:
    void Select(const PuzzleGrid& grid, Vec2 point);
    void QueueSwap(const PuzzleGrid& grid, Vec2 movement);

    Handle<PuzzleBlock> selectedBlock;
    Vec2 selectedPosition{0};
    Vec2 lastPosition{0};
};

}  // namespace Vorn
