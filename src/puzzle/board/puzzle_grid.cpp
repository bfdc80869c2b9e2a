/*
 * Owns the blocks and keeps a separate table of which block stands in which cell. Put and Vacate
 * keep a block's own cell and that table in step, and the other methods change cells through them.
 * Swaps and falls hold plain pointers to blocks, so a block may be destroyed only when no swap
 * refers to it; its falls are dropped along with it.
 */
#include "puzzle/board/puzzle_grid.h"

namespace Vorn {

bool PuzzleGrid::IsStable() const {
    return blockSwaps.empty() && blockFalls.empty() && std::ranges::all_of(cells, IsChainable);
}

bool PuzzleGrid::IsVacant() const {
    return std::ranges::all_of(cells, std::logical_not{});
}

PuzzleBlock& PuzzleGrid::CreateBlock(PuzzleBlockType type, Coordinate cell) {
    PuzzleBlock& block = *blocks.emplace_back(std::make_unique<PuzzleBlock>(type, cell));
    onCreated.Fire(block);
    return block;
}

void PuzzleGrid::Vacate(const PuzzleBlock& block) {
    // Another block may have landed in the cell that this one started from.
    if (At(block.cell) == &block) cells[block.cell.row * COLUMN + block.cell.col] = nullptr;
}

void PuzzleGrid::Put(PuzzleBlock& block, Coordinate cell) {
    Vacate(block);
    block.cell = cell;
    cells[cell.row * COLUMN + cell.col] = &block;
}

void PuzzleGrid::DestroyBlock(PuzzleBlock& block) {
    Vacate(block);
    std::erase_if(blockFalls, [&](const BlockFall& fall) { return &fall.Block() == &block; });
    std::erase_if(blocks, [&](const auto& each) { return each.get() == &block; });
}

bool PuzzleGrid::RemoveCleared(float dt) {
    const size_t before = blocks.size();
    for (size_t i = before; i-- > 0;) {
        PuzzleBlock& block = *blocks[i];
        if (!block.cleared) continue;
        block.destroyDelay -= dt;
        // The countdown goes on during a swap, but the block stays until the swap has let go of
        // it. Going backwards keeps the remaining indices valid when a block is erased.
        if (block.destroyDelay < 0 && !block.swapping) DestroyBlock(block);
    }
    return blocks.size() != before;
}

PuzzleGrid::Runs PuzzleGrid::CountRuns(const PuzzleBlock& block, bool normalOnly) const {
    if (block.IsRainbowed() || (normalOnly && !block.IsNormalState())) return {};
    const auto continues = [&](const PuzzleBlock* next) {
        return IsChainable(next) && next->blockType == block.blockType && (!normalOnly || next->IsNormalState());
    };
    const auto reach = [&](Coordinate step) {
        int count = 0;
        for (Coordinate cell = block.cell + step; continues(At(cell)); cell = cell + step) ++count;
        return count;
    };
    // The 1 is the block itself, counted whether or not it is settled. With one match on its left
    // and one on its right, the horizontal run is 1 + 1 + 1 = 3.
    return {1 + reach(Step::UP) + reach(Step::DOWN), 1 + reach(Step::LEFT) + reach(Step::RIGHT)};
}

bool PuzzleGrid::HasChain(const PuzzleBlock& block) const {
    const Runs runs = RunsThrough(block);
    return runs.IsVertical() || runs.IsHorizontal();
}

void PuzzleGrid::SwitchPanel(PuzzleBlock& a, PuzzleBlock& b) {
    const Coordinate first = a.cell;
    Put(a, b.cell);
    // By now `a` stands in the old cell of `b`, and Vacate leaves it there because it clears a
    // cell only for the block it holds.
    Put(b, first);
}

bool PuzzleGrid::TrySwapPanel(PuzzleBlock* a, PuzzleBlock* b) {
    if (!IsChainable(a) || !IsChainable(b)) return false;
    // The distances add up to 1 only for neighbours in a row or column; a diagonal gives 2 and the
    // same cell 0.
    if (std::abs(a->cell.row - b->cell.row) + std::abs(a->cell.col - b->cell.col) != 1) return false;
    a->swapping = b->swapping = true;
    blockSwaps.emplace_back(*a, *b);
    return true;
}

bool PuzzleGrid::SwapPanelPossible(PuzzleBlock* a, PuzzleBlock* b) {
    if (!a || !b || a->cleared || b->cleared) return false;
    // A block that pours in has not reached its cell, and there is none to switch it into.
    if (!IsValidRowCol(a->cell) || !IsValidRowCol(b->cell)) return false;
    if (!a->IsNormalState() && !b->IsNormalState()) return true;
    // The runs are counted on the real grid, so the switch must be undone before returning.
    SwitchPanel(*a, *b);
    const bool makesRun = HasChain(*a) || HasChain(*b);
    SwitchPanel(*a, *b);
    return makesRun;
}

BlockFall& PuzzleGrid::StartFall(PuzzleBlock& block, int targetRow, float overshoot) {
    block.falling = true;
    // The reference lasts only until the list next changes, as a further fall may move its
    // entries.
    return blockFalls.emplace_back(block, targetRow, overshoot);
}

bool PuzzleGrid::HasFallingBlock(Coordinate target) const {
    return std::ranges::any_of(blockFalls, [&](const BlockFall& fall) { return fall.Target() == target; });
}

}  // namespace Vorn
