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

TEST(SteadyFrameTest, AFightInWhichNobodyFallsAllocatesOnlyForWhatItDrawsFirst) {
    constexpr int UNITS = 60;
    constexpr int HP = 1'000'000;
    StagedMatch match{{.screenSize = {270, 480}}};
    // Nobody falls, so nobody is summoned again, and the blows go on.
    for (const auto& unit : match.tables->UnitData) unit->Hp = HP;
    Battle& battle = match.EnterFight();
    battle.MakeTowersInvicible();
    match.Crowd(UNITS);
    const auto units = [&] { return battle.GetUnitCount(UnitSide::Player) + battle.GetUnitCount(UnitSide::Opponent); };
    // Until the sides have met, and the pools and lists have grown to what the fight needs. A standing unit leaves
    // open the node that a neighbour on it has left, so the crowd goes on pressing in for a while.
    match.world.Run(16);
    for (int frame = 0; frame < 60; ++frame) AllocationsOfAFrame(match.world);
    const int standing = units();
    ASSERT_GT(standing, UNITS / 2);

    // Two seconds of blows, numbers and flashes. What may still allocate comes once: a glyph or a picture drawn for the
    // first time enters the atlas, a unit's first blow gives its list of the struck room, and a pool's list grows to
    // the most it has held. How many such firsts there are depends on how the fight happens to go. Blows land every
    // few frames, so one that allocated would show in far more of them.
    int allocatingFrames = 0;
    for (int frame = 0; frame < 120; ++frame) allocatingFrames += AllocationsOfAFrame(match.world) > 0;
    EXPECT_LE(allocatingFrames, 12);
    EXPECT_EQ(units(), standing) << "Somebody fell";
}

}  // namespace
}  // namespace Vorn
