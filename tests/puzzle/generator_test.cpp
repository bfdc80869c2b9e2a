/*
 * Pins the colours that a seed gives and the stepping rules of the lockstep clock. The sequences
 * are recorded values, so a change in the generator's arithmetic fails here even if its colours
 * are still well spread.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "puzzle/board/random_generator.h"
#include "puzzle/lockstep_mgr.h"

namespace Vorn {
namespace {

using testing::ElementsAre;

const std::vector<int> EQUAL(5, 2000);

std::vector<int> Draw(RandomGenerator generator, size_t count = 10) {
    std::vector<int> values(count);
    std::ranges::generate(values, [&] { return generator.NextValue(); });
    return values;
}

TEST(RandomGenerator, ASeedGivesTheRecordedColours) {
    EXPECT_THAT(Draw({EQUAL, 42}), ElementsAre(3, 0, 0, 2, 0, 1, 3, 2, 0, 3));
    EXPECT_THAT(Draw({std::vector{2000, 2600, 2000, 2000, 2000}, 42}), ElementsAre(3, 0, 0, 3, 0, 1, 2, 1, 2, 4));

    RandomGenerator preloaded{EQUAL, 42};
    // Preloaded colours come first and use up no draw: the 3, 0, 0 after them is the seed's own
    // beginning.
    preloaded.Preload(std::vector{4, 4});
    EXPECT_THAT(Draw(preloaded, 5), ElementsAre(4, 4, 3, 0, 0));
}

TEST(RandomGenerator, ExtremeSeedsAndUnusableWeightsStillGiveColours) {
    for (const int seed : {INT32_MIN, INT32_MAX, -1, 0, 2'000'000'000}) {
        const auto values = Draw({EQUAL, seed}, 2000);
        EXPECT_THAT(std::set(values.begin(), values.end()), ElementsAre(0, 1, 2, 3, 4)) << seed;
    }
    // A negative weight, or weights whose sum passes the int range, give the same colours as equal
    // weights.
    EXPECT_EQ(Draw({std::vector{1, -1, 1, 1, 1}, 42}), Draw({EQUAL, 42}));
    EXPECT_EQ(Draw({std::vector{INT32_MAX, 1, 1, 1, 1}, 42}), Draw({EQUAL, 42}));
}

TEST(LockstepMgr, StepsOnlyWithTimeToSpareAndKeepsOneSwapASlot) {
    World world;
    LockstepMgr& clock = *LockstepMgr::Instance();
    const auto bank = [&](float seconds) {
        world.Step(seconds);
        clock.OnUpdate();
    };
    // Time adds up over frames: 0.05 seconds allow no step, 0.15 in all bring the clock to frame
    // 2.
    bank(0.05f);
    EXPECT_FALSE(clock.IsProceedable());
    bank(0.1f);
    while (clock.IsProceedable()) clock.Proceed();
    while (clock.IsInputProceedable()) clock.ProceedInput();
    EXPECT_EQ(clock.CurrentFrame(), 2);

    clock.AddInputEvent(1, 1, 1, 2);
    clock.AddInputEvent(3, 3, 3, 4);
    EXPECT_FALSE(clock.HasInputEvent());
    // No time passed between the two swaps, so they fell to the same slot; row 1 shows that the
    // first was kept.
    EXPECT_EQ(clock.InputEvents().at(8).sourceRow, 1);
}

}  // namespace
}  // namespace Vorn
