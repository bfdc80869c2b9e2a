#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "tests/memory/allocations.h"
#include "tests/staging/staged_match.h"

namespace Vorn {
namespace {

int64_t AllocationsOfAFrame(World& world) {
    const int64_t before = AllocationCount();
    world.Step(1.0f / 60);
    World::Get<Renderer>().DrawOffscreen();
    return AllocationCount() - before;
}

TEST(SteadyFrameTest, AMarchingCrowdAllocatesNothing) {
    StagedMatch match{{.screenSize = {270, 480}}};
    match.EnterFight();
    match.world.Run(3);
    match.Crowd(100);
    match.world.Run(0.5f);
    ASSERT_GT(AllocationsOfAFrame(match.world), 0) << "The first drawing allocates, so the counter is not counting";

    // The odd frame meets a new digit on the clock. What the rules allocate would show in every third.
    int allocatingFrames = 0;
    for (int frame = 0; frame < 45; ++frame) allocatingFrames += AllocationsOfAFrame(match.world) > 0;
    EXPECT_LE(allocatingFrames, 5);
}

}  // namespace
}  // namespace Vorn
