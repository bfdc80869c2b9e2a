/*
 * Finds runs of one block type, makes specials from their length and crossings, and works out
 * moves and hints. A run is picked up at its bottom or left end, so a scan over the cells does not
 * gather it again from its other blocks. Clearing goes through GetStartingChain, which changes
 * blocks while it gathers them; hints use the same path with those changes switched off. A block
 * that was just swapped goes through FindChain, which changes that one block and gathers nothing.
 */
#include "puzzle/board/runs.h"

namespace Vorn {
namespace {

constexpr int LINE_LENGTH = 4;
constexpr int RAINBOW_LENGTH = 5;

bool Continues(const PuzzleBlock* next, const PuzzleBlock& block) {
    return PuzzleGrid::IsChainable(next) && next->blockType == block.blockType;
}

// With one type in columns 2, 3 and 4 of a row, only column 2 passes for that run, because the
// block in column 1 does not continue it.
bool HasStartingChain(const PuzzleGrid& grid, const PuzzleBlock& block) {
    if (!PuzzleGrid::IsChainable(&block)) return false;
    const auto runs = grid.RunsThrough(block);
    return (runs.IsVertical() && !Continues(grid.At(block.cell + Step::DOWN), block)) ||
           (runs.IsHorizontal() && !Continues(grid.At(block.cell + Step::LEFT), block));
}

void Extend(const PuzzleGrid& grid, BlockChain& chain, const PuzzleBlock& start, Coordinate step) {
    // The start is left out because the chain already holds it.
    for (Coordinate cell = start.cell + step; Continues(grid.At(cell), start); cell = cell + step)
        chain.AddBlock(*grid.At(cell));
}

void BombCrossings(const PuzzleGrid& grid, const BlockChain& chain, int PuzzleGrid::Runs::*across) {
    for (PuzzleBlock* block : chain.Blocks()) {
        if (grid.NormalRunsThrough(*block).*across >= PuzzleGrid::MATCH_LENGTH) block->Bomb();
    }
}

// Length wins over shape: a run of five that crosses a run of three gives a rainbow, not a bomb.
// The answer tells the caller whether a line may still be made.
bool MakeRainbowOrBomb(PuzzleBlock& block, PuzzleGrid::Runs runs, bool longEnoughForRainbow) {
    if (longEnoughForRainbow) {
        block.Rainbow();
    } else if (runs.IsVertical() && runs.IsHorizontal()) {
        block.Bomb();
    } else {
        return false;
    }
    return true;
}

void MakeLine(PuzzleBlock& block, PuzzleGrid::Runs runs) {
    if (runs.vertical == LINE_LENGTH) {
        block.LineV(true);
    } else if (runs.horizontal == LINE_LENGTH) {
        block.LineH(true);
    }
}

BlockChain FirstRun(const PuzzleGrid& grid) {
    for (PuzzleBlock* block : grid.Cells()) {
        if (block && HasStartingChain(grid, *block)) return GetStartingChain(grid, *block, true);
    }
    return {};
}

BlockChain OutcomeOf(PuzzleGrid& grid, Move move) {
    PuzzleBlock& block = *grid.At(move.from);
    PuzzleBlock& neighbour = *grid.At(move.to);
    grid.SwitchPanel(block, neighbour);
    BlockChain outcome = FirstRun(grid);
    // The chain points at blocks, not at cells, so it stays right once the swap is undone.
    grid.SwitchPanel(block, neighbour);
    // A swap that makes no run can still be possible, by joining two specials; then the swapped
    // pair itself is the hint.
    if (outcome.IsEmpty()) {
        outcome.AddBlock(block);
        outcome.AddBlock(neighbour);
    }
    return outcome;
}

}  // namespace

void FindChain(const PuzzleGrid& grid, PuzzleBlock& block) {
    const auto runs = grid.RunsThrough(block);
    if (!MakeRainbowOrBomb(block, runs, runs.vertical == RAINBOW_LENGTH || runs.horizontal == RAINBOW_LENGTH))
        MakeLine(block, runs);
}

BlockChain GetStartingChain(const PuzzleGrid& grid, PuzzleBlock& block, bool hint) {
    if (!HasStartingChain(grid, block)) return {};
    BlockChain chain{block};
    const auto runs = grid.RunsThrough(block);
    const auto plain = grid.NormalRunsThrough(block);
    // A hint stops at the first test, and the true value also turns off the bombs and lines below.
    const bool made =
        hint || MakeRainbowOrBomb(block, plain, std::max(plain.vertical, plain.horizontal) >= RAINBOW_LENGTH);
    if (runs.IsVertical()) {
        Extend(grid, chain, block, Step::UP);
        if (!made) BombCrossings(grid, chain, &PuzzleGrid::Runs::horizontal);
    }
    if (runs.IsHorizontal()) {
        Extend(grid, chain, block, Step::RIGHT);
        if (!made) BombCrossings(grid, chain, &PuzzleGrid::Runs::vertical);
    }
    if (!made) MakeLine(block, plain);
    return chain;
}

std::vector<Move> PossibleMoves(PuzzleGrid& grid) {
    std::vector<Move> moves;
    for (PuzzleBlock* block : grid.Cells()) {
        // Two directions are enough, since the pairs to the left and below are tested from the
        // other block.
        for (const Coordinate step : {Step::RIGHT, Step::UP}) {
            PuzzleBlock* neighbour = grid.At(block->cell + step);
            if (grid.SwapPanelPossible(block, neighbour)) moves.push_back({block->cell, neighbour->cell});
        }
    }
    return moves;
}

BlockChain GetMatch(PuzzleGrid& grid) {
    if (BlockChain run = FirstRun(grid); !run.IsEmpty()) return run;
    if (const auto moves = PossibleMoves(grid); !moves.empty()) return OutcomeOf(grid, moves.front());
    const auto rainbow = std::ranges::find_if(grid.Cells(), &PuzzleBlock::IsRainbowed);
    return rainbow == grid.Cells().end() ? BlockChain{} : BlockChain{**rainbow};
}

}  // namespace Vorn
