/*
 * Moves blocks through the grid by starting falls and landing them. PourBlocks and SpillBlocks
 * need a full grid, since they dereference every cell. Fill starts the falls that are still
 * wanted, and ProcessFalls advances them, puts arrivals into their cells and destroys those that
 * left the board. A falling block normally keeps its old cell until it lands, so the cells and
 * grid.blockFalls together decide what is free.
 */
#include "puzzle/board/block_supply.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/device/device.h"
#include "frame/app.h"
#include "puzzle/board/runs.h"

namespace Vorn {
namespace {

constexpr int ROW = PuzzleGrid::ROW;
constexpr int COLUMN = PuzzleGrid::COLUMN;

float Jitter() {
    return Random::Range(0.0f, 0.3f);
}

}  // namespace

PuzzleBlockType BlockSupply::NextColorWithoutRun(Coordinate cell) {
    constexpr int MOST_DRAWS = 100;
    const auto completes = [&](PuzzleBlockType color, Coordinate step) {
        const PuzzleBlock* far = grid.At(cell + step + step);
        return far && far->blockType == color && grid.At(cell + step)->blockType == color;
    };
    for (int draw = 0;; ++draw) {
        // Weights that leave no choice must not hang the game.
        const auto color = draw < MOST_DRAWS ? NextColor() : static_cast<PuzzleBlockType>(draw - MOST_DRAWS);
        // Construct works upwards and to the right, so only the cells below and to the left are
        // filled. They rule out two colours at most, so one of the draws 100, 101 and 102, taken
        // as colours 0, 1 and 2, must pass.
        if (!completes(color, Step::DOWN) && !completes(color, Step::LEFT)) return color;
    }
}

void BlockSupply::Construct(bool initial) {
    blockSeed = static_cast<int>(static_cast<int64_t>(World::Get<Device>().Uptime() * 1000));
    for (int row = 0; row < ROW; ++row) {
        for (int col = 0; col < COLUMN; ++col) {
            const Coordinate cell{row, col};
            grid.Put(grid.CreateBlock(initial ? NextColorWithoutRun(cell) : NextColor(), cell), cell);
        }
    }
}

void BlockSupply::PourBlocks() {
    float gap = 0;
    for (int row = 0; row < ROW; ++row) {
        gap += Random::Value();
        for (int col = 0; col < COLUMN; ++col) {
            PuzzleBlock& block = *grid.At({row, col});
            // Until it lands it is above the board, though its cell holds it: out of reach of a touch.
            block.cell.row += ROW;
            block.position.y += ROW + gap + Jitter();
            // The fall takes its start height from the position, so the lift has to come first.
            // Without the recalculation every block would take 6 * 200 = 1200 ms, whatever its
            // gap.
            grid.StartFall(block, row).RecalcDuration();
        }
    }
}

void BlockSupply::SpillBlocks() {
    float gap = 0;
    for (int row = ROW - 1; row >= 0; --row) {
        gap += Random::Range(0.0f, 0.5f);
        // Row 5 aims at row -1 and row 0 at row -6, so each fall takes 1200 ms. The overshoot
        // grows towards the bottom, which makes the lower rows faster and spreads the rows apart.
        for (int col = 0; col < COLUMN; ++col) grid.StartFall(*grid.At({row, col}), row - ROW, gap + Jitter());
    }
}

bool BlockSupply::ProcessFalls(int ms) {
    std::vector<BlockFall> arrived;
    for (BlockFall& fall : grid.blockFalls) {
        fall.Process(ms);
        if (!fall.IsDone()) continue;
        arrived.push_back(fall);
        if (fall.Target().row < 0) continue;
        grid.Put(fall.Block(), fall.Target());
        if (!fall.Block().cleared) FindChain(grid, fall.Block());
    }
    // DestroyBlock erases from this list too, so the second pass runs over the copies in
    // `arrived`.
    std::erase_if(grid.blockFalls, std::mem_fn(&BlockFall::IsDone));
    // Only now: blocks that land together do not lengthen each other's runs.
    for (const BlockFall& fall : arrived) {
        fall.Block().falling = false;
        if (fall.Target().row < 0) grid.DestroyBlock(fall.Block());
    }
    return !arrived.empty();
}

void BlockSupply::Fill() {
    for (int col = 0; col < COLUMN; ++col) FillHoles(col);
    for (int col = 0; col < COLUMN; ++col) FillEmpties(col);
    if (const size_t count = grid.Blocks().size(); count != grid.Cells().size() && App::Dev())
        Log::Info("Puzzle Block Count : {}", count);
}

bool BlockSupply::HoldsUp(const PuzzleBlock* block) const {
    return block && (block->cleared || block->swapping);
}

int BlockSupply::GetHoles(Coordinate cell) const {
    int holes = 0;
    for (; cell.row >= 0 && !HoldsUp(grid.At(cell)); --cell.row) holes += grid.At(cell) == nullptr;
    return holes;
}

bool BlockSupply::IsFree(Coordinate cell) const {
    // A falling block is going to leave its cell, so the cell counts as free unless some fall is
    // aimed at it.
    return (!grid.At(cell) || grid.At(cell)->falling) && !grid.HasFallingBlock(cell);
}

int BlockSupply::LowestFreeRow(Coordinate cell) const {
    while (cell.row > 0 && IsFree(cell + Step::DOWN)) --cell.row;
    return cell.row;
}

void BlockSupply::FillHoles(int col) {
    // The order is from the bottom up, so that each block sees the falls started below it. With
    // row 0 empty and blocks in rows 1 and 2, the first aims at row 0 and the second at row 1.
    for (int row = 1; row < ROW; ++row) {
        PuzzleBlock* block = grid.At({row, col});
        const int holes = block && !block->falling ? GetHoles(block->cell) : 0;
        if (holes == 0) continue;
        // Some of the holes may be spoken for by blocks that are on their way.
        const int targetRow = std::max(row - holes, LowestFreeRow(block->cell));
        if (targetRow < row) grid.StartFall(*block, targetRow);
    }
}

int BlockSupply::GetEmpties(int col) const {
    int empties = 0;
    for (int row = ROW - 1; row >= 0 && !HoldsUp(grid.At({row, col})); --row) empties += IsFree({row, col});
    return empties;
}

void BlockSupply::FillEmpties(int col) {
    const int empties = GetEmpties(col);
    // New blocks come only when the free cells form one stretch at the top. With 2 empties the
    // lowest must be row 4; if it is row 5, the other one lies under a cell that is still taken.
    if (empties == 0 || LowestFreeRow({ROW, col}) > ROW - empties) return;
    float gap = 0;
    for (int row = ROW; row < ROW + empties; ++row) {
        PuzzleBlock& block = grid.CreateBlock(NextColor(), {row, col});
        gap += Random::Value();
        block.position.y += gap + Jitter();
        grid.StartFall(block, row - empties);
    }
}

}  // namespace Vorn
