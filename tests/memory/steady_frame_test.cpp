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

    // Three quarters of a second of marching, before the two sides meet: animating, moving and drawing all of them
    // reuse what the first frames made room for.
    int64_t allocations = 0;
    for (int frame = 0; frame < 45; ++frame) allocations += AllocationsOfAFrame(match.world);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace Vorn
