#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/event.h"
#include "puzzle/board/block_motions.h"

namespace Vorn {

namespace Step {
inline constexpr Coordinate LEFT{0, -1}, RIGHT{0, 1}, UP{1, 0}, DOWN{-1, 0};
inline constexpr std::array DIAGONALS{Coordinate{1, -1}, Coordinate{-1, -1}, Coordinate{1, 1}, Coordinate{-1, 1}};
}  // namespace Step

// The cells, the blocks in and above them, and what is moving.
class PuzzleGrid {
public:
    static constexpr int ROW = 6;
    static constexpr int COLUMN = 7;
    static constexpr int MATCH_LENGTH = 3;
    static constexpr int BLOCKTYPE_COUNT = 5;

    // How many blocks of one colour stand in line through a cell.
    struct Runs {
        int vertical = 0, horizontal = 0;

        bool IsVertical() const { return vertical >= MATCH_LENGTH; }
        bool IsHorizontal() const { return horizontal >= MATCH_LENGTH; }
    };

    static bool IsValidRowCol(Coordinate cell) {
        return cell.row >= 0 && cell.row < ROW && cell.col >= 0 && cell.col < COLUMN;
    }
    // Only a settled block counts in a run or is taken by a special.
    static bool IsChainable(const PuzzleBlock* block) {
        return block && !block->cleared && !block->swapping && !block->falling;
    }

    // Null for an empty cell, and outside the board.
    PuzzleBlock* At(Coordinate cell) const {
        return IsValidRowCol(cell) ? cells[cell.row * COLUMN + cell.col] : nullptr;
    }
    // Row by row from the bottom left.
    std::span<PuzzleBlock* const> Cells() const { return cells; }
    // Those that have yet to land as well.
    std::span<const std::unique_ptr<PuzzleBlock>> Blocks() const { return blocks; }
    bool IsStable() const;
    bool IsVacant() const;

    // The new block is in no cell until it is put there.
    PuzzleBlock& CreateBlock(PuzzleBlockType type, Coordinate cell);
    void Put(PuzzleBlock& block, Coordinate cell);
    void DestroyBlock(PuzzleBlock& block);
    // Destroys the cleared blocks whose time is up, and answers whether there were any.
    bool RemoveCleared(float dt);

    Runs RunsThrough(const PuzzleBlock& block) const { return CountRuns(block, false); }
    Runs NormalRunsThrough(const PuzzleBlock& block) const { return CountRuns(block, true); }
    bool HasChain(const PuzzleBlock& block) const;

    void SwitchPanel(PuzzleBlock& a, PuzzleBlock& b);
    // Starts the swap if the two are settled neighbours.
    bool TrySwapPanel(PuzzleBlock* a, PuzzleBlock* b);
    // Whether the swap makes a run or joins two specials, whether or not the two could start it now.
    bool SwapPanelPossible(PuzzleBlock* a, PuzzleBlock* b);

    BlockFall& StartFall(PuzzleBlock& block, int targetRow, float overshoot = 0);
    bool HasFallingBlock(Coordinate target) const;

    std::vector<BlockSwap> blockSwaps;
    std::vector<BlockFall> blockFalls;

    Event<PuzzleBlock&> onCreated;

private:
    Runs CountRuns(const PuzzleBlock& block, bool normalOnly) const;
    void Vacate(const PuzzleBlock& block);

    std::vector<std::unique_ptr<PuzzleBlock>> blocks;
    std::array<PuzzleBlock*, size_t{ROW} * COLUMN> cells{};
};

}  // namespace Vorn
