#pragma once

#include "puzzle/board/puzzle_grid.h"
#include "puzzle/board/random_generator.h"

namespace Vorn {

// Brings blocks onto the board, down it and off it. Colours come only from the generator; the gaps between falling
// blocks are the engine's chance.
class BlockSupply {
public:
    BlockSupply(PuzzleGrid& grid, RandomGenerator generator) : grid(grid), blockTypeGenerator(std::move(generator)) {}

    // Fills the empty grid. Only the initial board is sure to hold no run.
    void Construct(bool initial);
    // The clock's milliseconds when the board was last built. It seeds whoever plays against this game.
    int BlockSeed() const { return blockSeed; }
    void PourBlocks();
    void SpillBlocks();

    // Drops blocks into the holes, and new ones into the top of the columns.
    void Fill();
    // Moves and lands the falling blocks, and answers whether any has arrived.
    bool ProcessFalls(int ms);

private:
    PuzzleBlockType NextColor() { return static_cast<PuzzleBlockType>(blockTypeGenerator.NextValue()); }
    PuzzleBlockType NextColorWithoutRun(Coordinate cell);
    // Nothing falls from or past such a block. One that waits in a chain does not hold the column: it may fall and be
    // cleared on its way.
    bool HoldsUp(const PuzzleBlock* block) const;
    int GetHoles(Coordinate cell) const;
    int LowestFreeRow(Coordinate cell) const;
    void FillHoles(int col);
    int GetEmpties(int col) const;
    bool IsFree(Coordinate cell) const;
    void FillEmpties(int col);

    PuzzleGrid& grid;
    RandomGenerator blockTypeGenerator;
    int blockSeed = 0;
};

}  // namespace Vorn
