/*
 * Shows the board and plays on it with the same pointer drags that a finger makes. The handlers
 * look up the Puzzle in the scenes, and its block positions turn cells into points for the Driver.
 * Autoplay repeats the moves that SteadyPlayer picks until the result window is shown.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "puzzle/puzzle.h"
#include "tests/drive/commands.h"
#include "tests/drive/view.h"
#include "tests/staging/steady_player.h"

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
            // The block type is the index into these six letters, so their order has to follow the
            // enum. A missing or cleared block is a dot.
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
    // A diagonal pair is about 1.41 apart and a cell is 0 from itself, so both are refused.
    if (glm::distance(move.from.Position(), move.to.Position()) != 1) throw Failure("The cells are no neighbours");
    const Puzzle& puzzle = ShownPuzzle();
    // Whatever lies over the board would catch the drag in its place.
    if (Pointer::HitTest(puzzle.GetBlockPosition(move.from)) != &puzzle.GetObject())
        throw Failure("The board is covered");
    Drag(call.driver, puzzle, move);
}

void TapThroughTutorial(Driver& driver) {
    // Asked first, because PointOn throws when the button is absent or covered.
    if (HasControl("tutorialButton", true)) driver.Tap(PointOn("tutorialButton"));
}

void Autoplay(Call& call) {
    Driver& driver = call.driver;
    // The pointer itself serves as the condition: null means that there is no battle yet.
    driver.WaitUntil("a battle", FindPuzzle);
    const Handle<Puzzle> puzzle = FindPuzzle();
    const double limit = World::Current().Time() + SteadyPlayer::LONGEST_MATCH;
    while (std::ranges::count(ShownScreens(), "BattleResultWindow") == 0) {
        // Frames have run since the last round, so the handle is tested before it is used. A pause
        // has to end the loop too, because the world is not stepped then and its time would not
        // reach the limit.
        if (!puzzle || World::Current().Time() > limit || World::Get<Device>().IsPaused())
            throw Failure("The battle came to no result. {}", DescribeView());
        if (const auto move = SteadyPlayer::NextMove(*puzzle)) {
            Drag(driver, *puzzle, *move);
        } else if (puzzle->Tutorial().IsFramePlaying()) {
            TapThroughTutorial(driver);
        }
        driver.Run(SteadyPlayer::GLANCE);
    }
}

}  // namespace

void AddPuzzleCommands(Commands& commands) {
    commands["board"] = Board;
    commands["swap"] = Swap;
    commands["autoplay"] = Autoplay;
}

}  // namespace Vorn::Drive
