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

// All that the units of both sides have taken from blows, which grows with every blow that lands.
int64_t DamageCounted(const Battle& battle) {
    int64_t damage = 0;
    for (const auto* stats : {&battle.Stat().PlayerStats(), &battle.Stat().OpponentStats()}) {
        for (const auto& unit : *stats) damage += unit->DamageTaken;
    }
    return damage;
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

TEST(SteadyFrameTest, AFightInWhichNobodyFallsAllocatesOnlyForFirsts) {
    constexpr int UNITS = 60;
    constexpr int HP = 1'000'000;
    constexpr int FRAMES = 480;
    StagedMatch match{{.screenSize = {270, 480}}};
    // Nobody falls, so nobody is summoned again, and the blows go on.
    for (const auto& unit : match.tables->UnitData) unit->Hp = HP;
    Battle& battle = match.EnterFight();
    battle.MakeTowersInvicible();
    match.Crowd(UNITS);
    const auto units = [&] { return battle.GetUnitCount(UnitSide::Player) + battle.GetUnitCount(UnitSide::Opponent); };
    // A minute of fighting, so that the pools and lists have grown to nearly the most that the fight ever asks of them.
    // A standing unit leaves open the node that a neighbour on it has left, so the crowd goes on pressing in for a
    // while. Then frames are drawn too, until most of the glyphs and pictures of the fight are in the atlas.
    match.world.Run(60);
    for (int frame = 0; frame < FRAMES / 2; ++frame) AllocationsOfAFrame(match.world);
    const int standing = units();
    ASSERT_GT(standing, UNITS / 2);

    // Eight seconds of swings, shots, blows, numbers and flashes. What still allocates comes once: a glyph or a picture
    // drawn for the first time enters the atlas, a pool grows to the most it has held, as when more flashes are up at
    // once than ever before. How many such firsts come, and when, depends on how the fight happens to go, but they
    // leave all but a few frames in a hundred alone. Something that allocated on every shot would show in one frame in
    // seven, on every swing in one in four, on every blow in one in three.
    int blowFrames = 0;
    int allocatingFrames = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const int64_t damage = DamageCounted(battle);
        allocatingFrames += AllocationsOfAFrame(match.world) > 0;
        blowFrames += DamageCounted(battle) != damage;
    }
    ASSERT_GT(blowFrames, FRAMES / 8) << "Too few blows land to tell";
    EXPECT_LT(allocatingFrames, FRAMES / 16) << "Frames of the fight allocate";
    EXPECT_EQ(units(), standing) << "Somebody fell";
}

}  // namespace
}  // namespace Vorn
