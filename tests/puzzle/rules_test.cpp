/*
 * Plays swaps on boards drawn as text and checks what they clear, which specials they leave and
 * what energy they earn, and then the spirit, sounds, log, hints, reshuffles and blitz that come
 * with play. Typically Arrange rewrites the blocks of a board at rest, a swap goes in through
 * FakeBattle, and the world is stepped until the swap has left grid.blockSwaps. At that moment the
 * cleared blocks still sit in their cells, so Outcome can draw the result in the same notation.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "tests/found.h"
#include "tests/puzzle/fake_battle.h"

namespace Vorn {
namespace {

using testing::ElementsAre;

// A board is six rows, top first, with a blank between them. R is a plain red block; H, V and B are red lines and
// bombs; h, v and b are green ones and g a plain one; * is a rainbow. A dot is a filler that makes no run or move.
void Arrange(PuzzleGrid& grid, std::string_view text) {
    using enum PuzzleBlockType;
    for (PuzzleBlock* block : grid.Cells()) {
        const auto [row, col] = block->cell;
        // The text runs from row 5 down to row 0 with eight characters a row, seven cells and the
        // blank. Cell {2, 3} is read at (5 - 2) * 8 + 3 = 27.
        const char letter = text.at((5 - row) * 8 + col);
        // Fillers go by row + col, so neighbours differ, and so do blocks two apart in a line. The
        // bottom row starts Blue, Yellow, Purple, Blue.
        const PuzzleBlockType filler = std::array{Blue, Yellow, Purple}[(row + col) % 3];
        block->blockType = letter == '.' ? filler : letter == '*' ? Rainbow : std::isupper(letter) ? Red : Green;
        if (std::toupper(letter) == 'H') block->LineH(false);
        if (std::toupper(letter) == 'V') block->LineV(false);
        if (std::toupper(letter) == 'B') block->Bomb();
        block->isProtected = false;
    }
}

// The same notation, with x for a cleared block and a dot for any plain one.
std::string Outcome(const PuzzleGrid& grid) {
    std::string text;
    for (int row = 5; row >= 0; --row) {
        for (int col = 0; col < 7; ++col) {
            const PuzzleBlock& block = Found(grid.At({row, col}), "a block of the board");
            // Cleared is tested first, so a rainbow that was used up shows x and one that survived
            // shows *. States 0 and 1 both give a dot, and 2, 3 and 4 give H, V and B.
            text += block.cleared ? 'x' : block.IsRainbowed() ? '*' : "..HVB"[static_cast<int>(block.blockState)];
        }
        if (row > 0) text += ' ';
    }
    return text;
}

constexpr const char* NO_MOVE = "....... ....... ....... ....... ....... .......";
constexpr const char* THREE = "....... ....... ....... ....... ..R.... RR.....";
constexpr Move MAKE_THREE{{1, 2}, {0, 2}};

class RulesTest : public testing::Test {
protected:
    // Members are set up in the order of their declaration, so the world exists before the battle,
    // and the puzzle is there when this body runs it to rest.
    RulesTest() { RunUntilAtRest(puzzle); }

    // Runs up to the clear that the swap brings about.
    void Play(std::string_view board, Move move) {
        Arrange(grid, board);
        FakeBattle::Swap(move);
        // The swap does not start at once. Without this wait the next one would find the list
        // still empty and end before anything had moved.
        ASSERT_TRUE(RunUntil([&] { return !grid.blockSwaps.empty(); }));
        ASSERT_TRUE(RunUntil([&] { return grid.blockSwaps.empty(); }));
    }

    PuzzleInfo Record() const { return puzzle.GetPuzzleInfo(battle.TotalTime()); }

    World world;
    FakeBattle& battle = FakeBattle::Create({.seed = 1, .hintTime = 3, .spiritSampleRate = 5});
    Puzzle& puzzle = *battle.puzzle;
    PuzzleGrid& grid = puzzle.Grid();
};

struct Shape {
    const char* name;
    const char* board;
    Move move;
    const char* outcome;
    int energy;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time, beside the one under RulesTest.
class ShapeTest : public RulesTest, public testing::WithParamInterface<Shape> {};

// In FourAcross the block from {3, 3} lands at {2, 3}, between reds in columns 1, 2 and 4. The run
// clears except for the landing cell, which becomes H, so row 2 reads .xxHx.. and no energy is
// earned.
TEST_P(ShapeTest, ClearsWhatItShould) {
    Play(GetParam().board, GetParam().move);
    EXPECT_EQ(Outcome(grid), GetParam().outcome);
    EXPECT_EQ(battle.energy, GetParam().energy);
    EXPECT_TRUE(RunUntilAtRest(puzzle));
}

constexpr Move RIGHT{{2, 2}, {2, 3}};
constexpr Move DOWN{{3, 3}, {2, 3}};

// clang-format off
const Shape SHAPES[]{
    {"NoRun",          "....... ....... ....... ..R.... ....... .......", RIGHT,
                       "....... ....... ....... ....... ....... .......", 0},
    {"Three",          "....... ....... ...R... .RR.... ....... .......", DOWN,
                       "....... ....... ....... .xxx... ....... .......", 0},
    {"FourAcross",     "....... ....... ...R... .RR.R.. ....... .......", DOWN,
                       "....... ....... ....... .xxHx.. ....... .......", 0},
    {"FourUp",         "....... ...R... ...R... ..R.... ...R... .......", RIGHT,
                       "....... ...x... ...x... ...V... ...x... .......", 0},
    {"Five",           "....... ....... ...R... .RR.RR. ....... .......", DOWN,
                       "....... ....... ....... .xx*xx. ....... .......", 0},
    {"Corner",         "....... ...R... ...R... ..R.RR. ....... .......", RIGHT,
                       "....... ...x... ...x... ...Bxx. ....... .......", 0},
    {"Tee",            "....... ....... ...R... ..R.R.. ...R... ...R...", DOWN,
                       "....... ....... ....... ..xBx.. ...x... ...x...", 0},
    {"LineInRun",      "....... ....... ...R... .VR.... ....... .......", DOWN,
                       ".x..... .x..... .x..... .xxx... .x..... .x.....", 1},
    {"BombMovedIn",    "....... ....... ...B... .RR.... ....... .......", DOWN,
                       "....... ....... ..xxx.. .xxxx.. ..xxx.. .......", 2},
    {"LineFiresLine",  "....... ....... ...R... .HR.*.v ....... .......", DOWN,
                       "......x ......x ......x xxxx*xx ......x ......x", 2},
    {"LineIntoFive",   "....... ....... ...V... .RR.RR. ....... .......", DOWN,
                       "...x... ...x... ....... .xx*xx. ...x... ...x...", 0},
    {"LineLine",       "....... ....... ....... ..Hh... ....... .......", RIGHT,
                       "...x... ...x... ...x... xxxxxxx ...x... ...x...", 3},
    {"BombLine",       "....... ....... ....... ..Bh... ....... .......", RIGHT,
                       "....... ....... xxxxxxx xxxxxxx xxxxxxx .......", 4},
    {"BombLineRainbow","....... ....... ....... ..Bv*.. ....... .......", RIGHT,
                       "..xxx.. ..xxx.. ..xxx.. ..xx*.. ..xxx.. ..xxx..", 2},
    {"BombBomb",       "....... ....... ....... ..Bb... ....... .......", RIGHT,
                       "....... .xxxxx. .xxxxx. .xxxxx. .xxxxx. .xxxxx.", 4},
    {"RainbowPlain",   "R.....g ....... ....... ..*R... ....... ......R", RIGHT,
                       "x...... ....... ....... ..xx... ....... ......x", 3},
    {"RainbowLine",    "R...... ....... ....... ..*V... ....... ......R", RIGHT,
                       "x.x...x x.x...x x.x...x x.xx..x x.x...x x.x...x", 6},
    {"RainbowBomb",    "R...... ....... ....... ..*B... ....... .......", RIGHT,
                       "xx..... xx..... .xxx... .xxx... .xxx... .......", 7},
    {"RainbowRainbow", "*...... ....... ....... ..**... ....... .......", RIGHT,
                       "*xxxxxx xxxxxxx xxxxxxx xxx*xxx xxxxxxx xxxxxxx", 3},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(, ShapeTest, testing::ValuesIn(SHAPES), [](const auto& info) { return info.param.name; });

TEST_F(RulesTest, SpiritIsReservedAtOnceAndArrivesLater) {
    using enum ElementalType;
    battle.deck = {Cold, Fire, Fire};
    battle.gaugeLimit = 2;
    // This 1 is reserved with no block on its way. At the end the gauge therefore holds 1 spirit
    // against 2 reserved, while the other holds its full 2.
    battle.reserved[1] = 1;
    Play(THREE, MAKE_THREE);
    // The first block fills the first Fire gauge, the second the other, and the third is wasted.
    EXPECT_THAT(battle.reserved, ElementsAre(0, 2, 2, 0, 0));
    EXPECT_EQ(battle.potions, 3);
    EXPECT_TRUE(Found(grid.At({0, 2}), "the third block").wasted);
    world.Run(0.4f);
    EXPECT_THAT(battle.spirit, testing::Each(0));
    world.Run(0.15f);
    EXPECT_THAT(battle.spirit, ElementsAre(0, 1, 2, 0, 0));
}

TEST_F(RulesTest, AClearSoundsOnceForWhetherItFedAGauge) {
    std::vector<std::string> sounds;
    World::Get<Audio>().onPlayed.Add(battle, [&](std::string_view sound) {
        if (sound.starts_with("clear")) sounds.emplace_back(sound);
    });
    // The red run clears, the green pair above it drops beside the green block that stays, and those three clear too.
    Play("....... ....... ....... ....... .gR.... RRgg...", MAKE_THREE);
    EXPECT_THAT(sounds, ElementsAre("clear"));
    // The swap lifted the green block from {0, 2} to {1, 2}. Together with the one at {1, 1} it
    // drops a row and lines up with {0, 3}.
    ASSERT_TRUE(RunUntil([&] {
        return Found(grid.At({0, 3}), "the fourth block").cleared;
    })) << "The fall brought no second clear";
    // The later clears of a cascade sound as the first one did.
    EXPECT_THAT(sounds, ElementsAre("clear", "clear"));

    // The refill can clear more, so the board must be at rest before the list is emptied, or a
    // late sound would count in the second half.
    ASSERT_TRUE(RunUntilAtRest(puzzle));
    sounds.clear();
    battle.deck.clear();
    Play(THREE, MAKE_THREE);
    EXPECT_THAT(sounds, ElementsAre("clear_fragile"));
}

TEST_F(RulesTest, TheLogKeepsEffectiveSwapsAndLeavesOvertimeOutOfItsTotal) {
    Play(NO_MOVE, RIGHT);
    battle.clockMs = 12'000;
    Play(THREE, MAKE_THREE);
    const PuzzleInfo regular = Record();
    ASSERT_EQ(regular.SwapRecords.size(), 1U);
    EXPECT_EQ(regular.SwapRecords[0]->FromRow, 1);
    EXPECT_THAT(regular.TotalRecord->BlockSpirits, ElementsAre(0, 3, 0, 0, 0, 0));
    EXPECT_EQ(regular.TotalRecord->End, 12);
    // Windows are 5 seconds long, from spiritSampleRate, so a clear at 12 seconds falls into the
    // one from 10 to 15. It is the first record, as the windows before it, without any gain, have
    // none.
    EXPECT_EQ(std::pair(regular.SampledRecords.at(0)->Start, regular.SampledRecords[0]->End), std::pair(10.0f, 15.0f));

    battle.extended = true;
    // Overtime is switched on before the board settles, so runs that the refill makes stay out of
    // the total too and the two totals can be compared.
    RunUntilAtRest(puzzle);
    battle.clockMs = 31'000;
    Play(THREE, MAKE_THREE);
    const PuzzleInfo overtime = Record();
    EXPECT_EQ(overtime.SwapRecords.size(), 1U);
    EXPECT_EQ(overtime.TotalRecord->BlockSpirits, regular.TotalRecord->BlockSpirits);
    EXPECT_EQ(overtime.SampledRecords.back()->Start, 30);
}

TEST_F(RulesTest, ASwapThatAFallingBlockRefusesIsNotMadeYetLogged) {
    Arrange(grid, THREE);
    PuzzleBlock& dropping = Found(grid.At(MAKE_THREE.from), "the block to swap");
    // Lifts the block two cells and has it fall back into its own. The swap would make a run, so
    // only the fall can be what refuses it.
    dropping.position.y += 2;
    grid.StartFall(dropping, MAKE_THREE.from.row).RecalcDuration();
    FakeBattle::Swap(MAKE_THREE);
    world.Run(0.15f);
    ASSERT_TRUE(dropping.falling) << "the swap's input step has to come while the block falls";
    EXPECT_TRUE(grid.blockSwaps.empty());

    const PuzzleInfo log = Record();
    ASSERT_EQ(log.SwapRecords.size(), 1U);
    EXPECT_EQ(std::pair(log.SwapRecords[0]->FromRow, log.SwapRecords[0]->ToRow), std::pair(1, 0));
    EXPECT_TRUE(RunUntilAtRest(puzzle));
    EXPECT_EQ(grid.At(MAKE_THREE.from), &dropping);
    EXPECT_FALSE(dropping.cleared);
}

TEST_F(RulesTest, AColumnDropsIntoAFreshHoleInTheStepThatTheSwapAboveItResolves) {
    // The bomb that is moved into the run waits in a chain, with its neighbours, until the clear.
    Arrange(grid, "....... ....... ...B... .RR.... ....... .......");
    PuzzleBlock& below = Found(grid.At({1, 3}), "the block below");
    FakeBattle::Swap(DOWN);
    // The cell below may empty only once the swap has begun, as the test needs a hole that opens
    // under a running swap.
    ASSERT_TRUE(RunUntil([&] { return !grid.blockSwaps.empty(); }));
    // The end of an earlier clear: the cell empties while the swap still runs.
    below.cleared = true;
    below.destroyDelay = 0.05f;
    ASSERT_TRUE(RunUntil([&] { return grid.blockSwaps.empty(); }));
    ASSERT_EQ(grid.At({1, 3}), nullptr);

    const PuzzleBlock& bomb = Found(grid.At(DOWN.to), "the bomb");
    EXPECT_TRUE(bomb.cleared && bomb.falling) << "it is cleared on its way down";
    EXPECT_TRUE(grid.HasFallingBlock({1, 3}));
    EXPECT_TRUE(grid.HasFallingBlock({5, 3})) << "and the column is refilled at once";
    EXPECT_TRUE(RunUntilAtRest(puzzle));
    EXPECT_EQ(grid.Blocks().size(), grid.Cells().size());
}

TEST_F(RulesTest, AStillBoardShowsAHintUntilItMoves) {
    const auto hinted = [&] { return std::ranges::count_if(grid.Cells(), &PuzzleBlock::hinted); };
    Arrange(grid, THREE);
    world.Run(2.5f);
    EXPECT_EQ(hinted(), 0);
    world.Run(1);
    EXPECT_EQ(hinted(), 3);
    // Two fillers in the top corner change places without making a run, and that is enough to end
    // the hint.
    Play(THREE, {{5, 5}, {5, 6}});
    EXPECT_EQ(hinted(), 0);
}

TEST_F(RulesTest, OnlyABoardWithoutAMoveOrARainbowIsReshuffled) {
    Arrange(grid, "*...... ....... ....... ....... ....... .......");
    const Handle<PuzzleBlock> corner = grid.At({0, 0});
    // No swap makes a run here, but the rainbow is a move in itself. Six seconds is past the hint
    // time, and the hint on it shows that the board was kept.
    world.Run(6);
    EXPECT_TRUE(Found(grid.At({5, 0}), "the top corner's block").hinted);

    Play(NO_MOVE, RIGHT);
    EXPECT_TRUE(RunUntil([&] { return !corner; }));
    EXPECT_TRUE(RunUntilAtRest(puzzle));
}

TEST_F(RulesTest, ABlitzSweepsTheBoardWhileTheClockStandsAndDelaysAStop) {
    battle.energy = 10;
    ASSERT_TRUE(RunUntil([&] { return puzzle.StateName() == "Blitz"; }));
    const int clockMs = battle.clockMs;
    // The stop is asked for during the blitz and has to wait for its end: four seconds on, the
    // state is still Blitz.
    puzzle.Stop();
    world.Run(4);
    EXPECT_EQ(puzzle.StateName(), "Blitz");
    EXPECT_EQ(battle.clockMs, clockMs);
    EXPECT_GE(battle.potions, 25);

    EXPECT_TRUE(RunUntil([&] { return puzzle.IsVacant(); }));
    world.Run(5);
    EXPECT_TRUE(grid.Blocks().empty());
}

// Only one of the five weights is above zero, so a draw by weight alone would fill the board with
// one colour. The starting board must have no run even so.
TEST(Puzzle, WeightsThatLeaveNoChoiceStillGiveAStartingBoard) {
    World world;
    Puzzle& puzzle = *FakeBattle::Create({.weights = {1, 0, 0, 0, 0}}).puzzle;
    ASSERT_TRUE(RunUntilAtRest(puzzle));
    for (const PuzzleBlock* block : puzzle.Grid().Cells()) EXPECT_FALSE(puzzle.Grid().HasChain(*block));
}

}  // namespace
}  // namespace Vorn
