#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "puzzle/puzzle.h"
#include "tests/drive/commands.h"
#include "tests/drive/view.h"

namespace Vorn::Drive {
namespace {

Puzzle* FindPuzzle() {
    const auto puzzles = World::Get<Scenes>().FindAll<Puzzle>();
    return puzzles.empty() ? nullptr : puzzles.front();
}

Puzzle& ShownPuzzle() {
    if (Puzzle* puzzle = FindPuzzle()) return *puzzle;
    throw Failure("There is no board. {}", DescribeView());
}

void Board(Call& call) {
    const PuzzleGrid& grid = ShownPuzzle().Grid();
    for (int row = PuzzleGrid::ROW - 1; row >= 0; --row) {
        std::string letters;
        for (int col = 0; col < PuzzleGrid::COLUMN; ++col) {
            const PuzzleBlock* block = grid.At({row, col});
            letters += block && !block->cleared ? "RBGYP*"[static_cast<int>(block->blockType)] : '.';
        }
        call.answer["rows"].push_back(letters);
    }
}

void Drag(Driver& driver, const Puzzle& puzzle, Move move) {
    driver.Drag(puzzle.GetBlockPosition(move.from), puzzle.GetBlockPosition(move.to));
}

void Swap(Call& call) {
    const auto cellAt = [&](size_t index) {
        const Coordinate cell{static_cast<int>(call.Count(index)), static_cast<int>(call.Count(index + 1))};
        if (!PuzzleGrid::IsValidRowCol(cell)) throw Failure("There is no cell {} {}", cell.row, cell.col);
        return cell;
    };
    const Move move{cellAt(0), cellAt(2)};
    if (glm::distance(move.from.Position(), move.to.Position()) != 1) throw Failure("The cells are no neighbours");
    const Puzzle& puzzle = ShownPuzzle();
    if (Pointer::HitTest(puzzle.GetBlockPosition(move.from)) != &puzzle.GetObject())
        throw Failure("The board is covered");
    Drag(call.driver, puzzle, move);
}

// Roughly how many blocks a swap clears.
int WorthOf(PuzzleGrid& grid, Move move) {
    constexpr int SPECIAL = 5;
    PuzzleBlock& from = *grid.At(move.from);
    PuzzleBlock& to = *grid.At(move.to);
    int worth = 0;
    grid.SwitchPanel(from, to);
    for (const PuzzleBlock* block : {&from, &to}) {
        const auto runs = grid.RunsThrough(*block);
        worth += runs.vertical * runs.IsVertical() + runs.horizontal * runs.IsHorizontal() +
                 SPECIAL * !block->IsNormalState();
    }
    grid.SwitchPanel(from, to);
    return worth;
}

std::optional<Move> BestMove(PuzzleGrid& grid) {
    std::vector<Move> moves = PossibleMoves(grid);
    for (const PuzzleBlock* block : grid.Cells()) {
        if (block->IsRainbowed())
            moves.push_back({block->cell, block->cell + (block->cell.row > 0 ? Step::DOWN : Step::UP)});
    }
    if (moves.empty()) return std::nullopt;
    return std::ranges::max(moves, {}, [&](Move move) { return WorthOf(grid, move); });
}

std::optional<Move> NextMove(Puzzle& puzzle) {
    if (puzzle.StateName() != "Play" || puzzle.IsStopping() || !puzzle.Grid().IsStable()) return std::nullopt;
    if (!puzzle.Tutorial().IsFramePlaying()) return BestMove(puzzle.Grid());
    const auto& guide = puzzle.Tutorial().CurrentGuide();
    return guide ? std::optional{guide->move} : std::nullopt;
}

void TapThroughTutorial(Driver& driver) {
    const auto point = FindPoint("tutorialButton");
    if (point && Pointer::ControlAt(*point)->CanBeOperated()) driver.Tap(*point);
}

// Plays like a steady player: it lets the board come to rest, and then makes the best swap that it sees.
void Autoplay(Call& call) {
    constexpr float GLANCE = 0.25f;
    constexpr double LONGEST_MATCH = 900;
    Driver& driver = call.driver;
    driver.WaitUntil("a battle", FindPuzzle);
    const Handle<Puzzle> puzzle = FindPuzzle();
    const double limit = World::Current().Time() + LONGEST_MATCH;
    while (std::ranges::count(ShownScreens(), "BattleResultWindow") == 0) {
        if (!puzzle || World::Current().Time() > limit || World::Get<Device>().IsPaused())
            throw Failure("The battle came to no result. {}", DescribeView());
        if (const auto move = NextMove(*puzzle)) {
            Drag(driver, *puzzle, *move);
        } else if (puzzle->Tutorial().IsFramePlaying()) {
            TapThroughTutorial(driver);
        }
        driver.Run(GLANCE);
    }
}

}  // namespace

void AddPuzzleCommands(Commands& commands) {
    commands["board"] = Board;
    commands["swap"] = Swap;
    commands["autoplay"] = Autoplay;
}

}  // namespace Vorn::Drive
