/*
 * Takes the tutorial's move while a tutorial frame plays, and otherwise tries each candidate swap
 * on the grid and picks the highest score.
 */
#include "tests/staging/steady_player.h"

namespace Vorn::SteadyPlayer {
namespace {

// Roughly how many blocks a swap clears.
int WorthOf(PuzzleGrid& grid, Move move) {
    constexpr int SPECIAL = 5;
    PuzzleBlock& from = *grid.At(move.from);
    PuzzleBlock& to = *grid.At(move.to);
    int worth = 0;
    // Tried on the real grid, so the same switch below has to undo it.
    grid.SwitchPanel(from, to);
    for (const PuzzleBlock* block : {&from, &to}) {
        const auto runs = grid.RunsThrough(*block);
        // A special block whose only run is a vertical 4 adds 4 + 5 = 9.
        worth += runs.vertical * runs.IsVertical() + runs.horizontal * runs.IsHorizontal() +
                 SPECIAL * !block->IsNormalState();
    }
    grid.SwitchPanel(from, to);
    return worth;
}

std::optional<Move> BestMove(PuzzleGrid& grid) {
    std::vector<Move> moves = PossibleMoves(grid);
    for (const PuzzleBlock* block : grid.Cells()) {
        // Row 0 has no cell below it, so a block there swaps upward.
        if (block->IsRainbowed())
            moves.push_back({block->cell, block->cell + (block->cell.row > 0 ? Step::DOWN : Step::UP)});
    }
    if (moves.empty()) return std::nullopt;
    // On a tie the earliest candidate wins.
    return std::ranges::max(moves, {}, [&](Move move) { return WorthOf(grid, move); });
}

}  // namespace

std::optional<Move> NextMove(Puzzle& puzzle) {
    if (puzzle.StateName() != "Play" || puzzle.IsStopping() || !puzzle.Grid().IsStable()) return std::nullopt;
    if (!puzzle.Tutorial().IsFramePlaying()) return BestMove(puzzle.Grid());
    const auto& guide = puzzle.Tutorial().CurrentGuide();
    return guide ? std::optional{guide->move} : std::nullopt;
}

}  // namespace Vorn::SteadyPlayer
