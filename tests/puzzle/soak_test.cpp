/*
 * Plays whole matches of hasty swaps on frames of uneven length and checks after each frame that
 * no two blocks lay claim to one cell. PlayMatch draws frames and swaps from one seeded generator,
 * stops the battle after 120 seconds, lets the board empty and then compares the log with the
 * battle's own counts.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "tests/puzzle/fake_battle.h"

namespace Vorn {
namespace {

int EnvironmentNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

// Every block is in its cell or on its way to one, and no two are on their way to the same.
bool IsSound(const PuzzleGrid& grid) {
    std::array<int, 42> claims{};
    // Targets below row 0 may be shared, as they are off the board. Any other cell maps to row * 7
    // + col, {2, 3} to 17, and a second claim on it fails.
    const auto claim = [&](Coordinate cell) { return cell.row < 0 || ++claims.at(cell.row * 7 + cell.col) == 1; };
    return std::ranges::all_of(grid.blockFalls, claim, &BlockFall::Target) &&
           std::ranges::all_of(grid.Blocks(), [&](const auto& block) {
               // A falling block has already claimed its target through blockFalls. Claiming its
               // cell here too would count it twice.
               return block->falling || (grid.At(block->cell) == block.get() && claim(block->cell));
           });
}

// Mostly a swap that works, whatever else is moving.
Move HastyMove(PuzzleGrid& grid) {
    Move move{};
    // Range leaves out its upper bound, so there are 1 to 39 tries. When none works, the last one
    // is returned all the same, even a step off the board.
    for (int tries = Random::Range(1, 40); tries > 0; --tries) {
        move.from = {Random::Range(0, 6), Random::Range(0, 7)};
        move.to = move.from + std::array{Step::LEFT, Step::RIGHT, Step::UP, Step::DOWN}[Random::Range(0, 4)];
        PuzzleBlock* from = grid.At(move.from);
        PuzzleBlock* to = grid.At(move.to);
        if (PuzzleGrid::IsChainable(from) && PuzzleGrid::IsChainable(to) &&
            (from->IsRainbowed() || grid.SwapPanelPossible(from, to)))
            break;
    }
    return move;
}

void ExpectLogAddsUp(const FakeBattle& battle) {
    const PuzzleInfo log = battle.puzzle->GetPuzzleInfo(battle.TotalTime());
    for (size_t element = 0; element < 6; ++element) {
        int sampled = 0;
        for (const auto& window : log.SampledRecords) sampled += window->BlockSpirits[element];
        EXPECT_EQ(sampled, log.TotalRecord->BlockSpirits[element]);
        // Element 0 has no gauge, so the gauges sit one index lower than the log's elements.
        EXPECT_TRUE(element == 0 || sampled == battle.spirit[element - 1]);
    }
    EXPECT_EQ(battle.spirit, battle.reserved);
    EXPECT_GT(battle.potions, 0);
}

void PlayMatch(int seed) {
    World world;
    World::Get<Logger>().enabled = false;
    Random::Seed(seed);
    FakeBattle& battle =
        FakeBattle::Create({.seed = seed, .hintTime = static_cast<float>(seed % 3), .spiritSampleRate = 5});
    PuzzleGrid& grid = battle.puzzle->Grid();
    // Together with seed % 3 for the hint time this gives 12 combinations, so 24 seeds play each
    // one twice.
    const double pace = std::array{0.1, 0.25, 0.4, 1.0}[seed % 4];

    for (double nextSwap = 0; world.Time() < 120;) {
        world.Step(Random::Value() < 0.02f ? 0.3f : Random::Range(0.005f, 0.06f));
        ASSERT_TRUE(IsSound(grid));
        if (world.Time() < nextSwap) continue;
        if (battle.puzzle->StateName() == "Play") FakeBattle::Swap(HastyMove(grid));
        nextSwap = world.Time() + pace;
    }
    battle.puzzle->Stop();
    // One blitz can earn the next.
    for (int frame = 0; frame < 4000 && (battle.puzzle->IsPlaying() || !grid.Blocks().empty()); ++frame)
        world.Step(0.05f);
    ASSERT_TRUE(grid.Blocks().empty()) << "frozen in " << battle.puzzle->StateName();
    ExpectLogAddsUp(battle);
    EXPECT_TRUE(World::Get<Logger>().faults.empty());
}

// VORN_SOAK_MATCHES=10000 makes it a long one.
TEST(Soak, HastySwapsOnUnevenFramesNeverFreezeTheBoardOrLoseABlock) {
    for (int seed = 0; seed < EnvironmentNumber("VORN_SOAK_MATCHES", 24) && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        PlayMatch(seed);
    }
}

}  // namespace
}  // namespace Vorn
