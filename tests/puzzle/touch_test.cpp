/*
 * Feeds pointer events to a puzzle built on a canvas and checks which swaps reach the input queue
 * and how the tutorial's frames answer taps and drags. Touch turns board coordinates into world
 * ones, pushes one event and runs the world so that it is handled; Drag and FinishFrame are built
 * on it. The fixture starts with the tutorial on, so a test either calls PlayWithoutTutorial or
 * goes through the opening frames with ReachFirstSwap.
 */
#include <gtest/gtest.h>

#include "puzzle/look/puzzle_layout.h"
#include "puzzle/look/puzzle_templates.h"
#include "tests/found.h"
#include "tests/puzzle/fake_battle.h"

namespace Vorn {
namespace {

using Phase = PointerEvent::Phase;

// The first battle's board, on a canvas.
class TouchTest : public testing::Test {
protected:
    TouchTest() {
        World::Get<Logger>().enabled = false;
        const auto build = [this](Layout ui) {
            battle.Join(BuildPuzzle(ui.Canvas("Canvas").Box().Size(720, 590).At(Anchor::BOTTOM)));
        };
        Template{"Arena", build}.Instantiate();
    }

    // A position is column first and a Coordinate row first: {0.2f, 3} touches row 3, column 0.
    void Touch(Phase phase, Vec2 cells, float seconds = 0.15f) {
        World::Get<Input>().Push(PointerEvent{phase, battle.puzzle->GetObject().ToWorld({cells, 0})});
        world.Run(seconds);
    }

    void Drag(Move move) {
        Touch(Phase::Down, move.from.Position());
        Touch(Phase::Move, move.to.Position());
        Touch(Phase::Up, move.to.Position());
    }

    void FinishFrame(std::optional<Move> move = std::nullopt) {
        const int frame = Tutorial().FrameId();
        world.Run(1.1f);
        ASSERT_TRUE(battle.paused);
        // Without a move both ends are the same cell, so the drag amounts to a tap.
        Drag(move.value_or(Move{}));
        // The last frame has no successor, so the end of the tutorial counts as progress too.
        ASSERT_TRUE(RunUntil([&] { return Tutorial().FrameId() > frame || !Tutorial().IsFramePlaying(); })) << frame;
    }

    PuzzleGrid& PlayWithoutTutorial() {
        battle.setup.tutorial = false;
        RunUntilAtRest(*battle.puzzle);
        return battle.puzzle->Grid();
    }

    void ReachFirstSwap() {
        RunUntil([&] { return Tutorial().IsFramePlaying(); });
        // Four frames take a tap before the first swap. With the script's eight drags that makes
        // 12, where the last loop of the script test starts to count.
        for (int frame = 0; frame < 4; ++frame) FinishFrame();
    }

    PuzzleTutorial& Tutorial() { return battle.puzzle->Tutorial(); }
    static size_t Queued() { return LockstepMgr::Instance()->InputEvents().size(); }
    static std::tuple<int, int, int, int> FirstSwap() {
        // Needs a queued swap, since begin() of an empty queue must not be read. The tests assert
        // Queued() first.
        const SwapEvent swap = LockstepMgr::Instance()->InputEvents().begin()->second;
        return {swap.sourceRow, swap.sourceColumn, swap.targetRow, swap.targetColumn};
    }

    World world;
    FakeBattle& battle = Object::Create("Battle").Add<FakeBattle>(PuzzleSetup{.seed = 1, .tutorial = true});
};

TEST_F(TouchTest, ATouchMakesOneSwapAndOnlyTowardsANeighbour) {
    PlayWithoutTutorial();
    Touch(Phase::Down, {0.2f, 3});
    Touch(Phase::Move, {0.25f, 3});
    Touch(Phase::Move, {-0.2f, 3});
    // Row 9 lies beyond the six rows, so the finger has left its block without reaching a
    // neighbour.
    Touch(Phase::Move, {-0.2f, 9});
    EXPECT_EQ(Queued(), 0U);

    Touch(Phase::Move, {-0.2f, 2});
    Touch(Phase::Move, {3, 2});
    ASSERT_EQ(Queued(), 1U);
    EXPECT_EQ(FirstSwap(), std::tuple(3, 0, 2, 0));
}

TEST_F(TouchTest, ADragOverNoBlockWaitsForOne) {
    PuzzleGrid& grid = PlayWithoutTutorial();
    grid.DestroyBlock(Found(grid.At({4, 1}), "the block to clear away"));
    Touch(Phase::Down, {0, 3});
    Touch(Phase::Move, {1, 4});
    EXPECT_EQ(Queued(), 0U) << "the finger is over the hole";

    // From {3, 0} the finger is now two rows up and one column across. The swap still goes a
    // single step, up to {4, 0}, and not to the cell under the finger.
    Touch(Phase::Move, {1, 5});
    ASSERT_EQ(Queued(), 1U);
    EXPECT_EQ(FirstSwap(), std::tuple(3, 0, 4, 0));
}

TEST_F(TouchTest, ABlockThatStillPoursInCannotBeDragged) {
    PuzzleGrid& grid = PlayWithoutTutorial();
    // Without a move the board is spilled, and a new one pours in.
    for (PuzzleBlock* block : grid.Cells())
        block->blockType = static_cast<PuzzleBlockType>((block->cell.row + block->cell.col) % 3);
    const auto pouring = [&]() -> const PuzzleBlock* {
        const auto fall = std::ranges::find_if(grid.blockFalls, [](const BlockFall& each) {
            const Vec2 at = each.Block().position;
            // Blocks that spill off the board have a target row below 0. The other limits keep the
            // block over the board, with a column to its right for the finger to move to.
            return each.Target().row >= 0 && at.x < 6 && at.y > 1 && at.y < 4;
        });
        return fall == grid.blockFalls.end() ? nullptr : &fall->Block();
    };
    ASSERT_TRUE(RunUntil([&] { return pouring() != nullptr; }));

    // A frame each, so that the blocks are still on their way.
    const Handle<const PuzzleBlock> block = pouring();
    constexpr float FRAME = 1.0f / 60;
    Touch(Phase::Down, block->position, FRAME);
    // Over the neighbour that pours in beside it.
    Touch(Phase::Move, block->position + Vec2{1, 0}, FRAME);
    Touch(Phase::Up, block->position, FRAME);
    EXPECT_EQ(Queued(), 0U);
}

TEST_F(TouchTest, TheTutorialsDragsPlayItsScriptThrough) {
    const Move drags[]{{{2, 4}, {1, 4}}, {{3, 3}, {3, 4}}, {{3, 5}, {2, 5}}, {{4, 4}, {3, 4}},
                       {{1, 4}, {1, 3}}, {{1, 3}, {2, 3}}, {{3, 3}, {2, 3}}, {{2, 3}, {1, 3}}};
    ReachFirstSwap();
    for (const Move drag : drags) {
        world.Run(0.1f);
        ASSERT_EQ(Tutorial().CurrentGuide().value().move.from, drag.from) << Tutorial().FrameId();
        FinishFrame(drag);
    }
    EXPECT_TRUE(RunUntil([&] { return battle.puzzle->StateName() == "Blitz"; }));
    for (int frame = 12; frame < 15; ++frame) FinishFrame();
    EXPECT_FALSE(Tutorial().IsFramePlaying());
    EXPECT_FALSE(battle.paused);

    // Everything that was shown on the way has gone back to its pool.
    world.Run(2);
    ASSERT_TRUE(battle.puzzle->Grid().IsStable());
    // One for each cell of the six by seven board, so only the blocks are still out.
    EXPECT_EQ(PuzzleTemplates::Pool().SpawnedCount(), 42U);
    EXPECT_TRUE(World::Get<Logger>().faults.empty());
}

TEST_F(TouchTest, ATutorialBoardWithoutAMoveIsReshuffled) {
    ReachFirstSwap();
    for (PuzzleBlock* block : battle.puzzle->Grid().Cells())
        block->blockType = static_cast<PuzzleBlockType>((block->cell.row + block->cell.col) % 3);
    Drag({{0, 0}, {0, 1}});
    ASSERT_TRUE(RunUntil([&] { return battle.puzzle->Grid().blockFalls.size() == 42; }));
    world.Run(0.1f);
    ASSERT_TRUE(RunUntil([&] { return Tutorial().CurrentGuide().has_value(); }));
    // The guide is read anew, because its move has to fit the new board.
    FinishFrame(Tutorial().CurrentGuide()->move);
}

TEST_F(TouchTest, NoTutorialFrameHoldsUpABattleThatIsOver) {
    ReachFirstSwap();
    // Drag and not FinishFrame, as no further frame is awaited once the battle is stopped.
    Drag({{2, 4}, {1, 4}});
    battle.puzzle->Stop();
    EXPECT_TRUE(RunUntil([&] { return battle.puzzle->IsVacant(); }));
    EXPECT_FALSE(battle.paused);
}

}  // namespace
}  // namespace Vorn
