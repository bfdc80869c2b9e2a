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

TEST(SteadyFrameTest, AFightInWhichNobodyFallsAllocatesForFirstsAndNotForBlows) {
    constexpr int UNITS = 60;
    constexpr int HP = 1'000'000;
    constexpr int FRAMES = 240;
    StagedMatch match{{.screenSize = {270, 480}}};
    // Nobody falls, so nobody is summoned again, and the blows go on.
    for (const auto& unit : match.tables->UnitData) unit->Hp = HP;
    Battle& battle = match.EnterFight();
    battle.MakeTowersInvicible();
    match.Crowd(UNITS);
    const auto units = [&] { return battle.GetUnitCount(UnitSide::Player) + battle.GetUnitCount(UnitSide::Opponent); };
    // Until the sides have met, and the pools and lists have grown to what the fight needs. A standing unit leaves
    // open the node that a neighbour on it has left, so the crowd goes on pressing in for a while. The frames are drawn
    // too, so that most of the glyphs and pictures of the fight are in the atlas.
    match.world.Run(16);
    for (int frame = 0; frame < FRAMES; ++frame) AllocationsOfAFrame(match.world);
    const int standing = units();
    ASSERT_GT(standing, UNITS / 2);

    // Four seconds of blows, numbers and flashes. What still allocates comes once: a glyph or a picture drawn for the
    // first time enters the atlas, a unit's first blow gives its list of the struck room, a pool grows to the most it
    // has held, as when more numbers are up at once than ever before. How many such firsts come, and when, depends on
    // how the fight happens to go, so no count of them holds. A blow that allocated, though, would do so in every
    // frame in which blows land, while the firsts leave most of those frames alone.
    int blowFrames = 0;
    int allocatingBlowFrames = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const int64_t damage = DamageCounted(battle);
        const bool allocated = AllocationsOfAFrame(match.world) > 0;
        if (DamageCounted(battle) == damage) continue;
        ++blowFrames;
        allocatingBlowFrames += allocated;
    }
    ASSERT_GT(blowFrames, FRAMES / 8) << "Too few blows land to tell";
    EXPECT_LT(allocatingBlowFrames, blowFrames / 2) << "Frames in which blows land allocate";
    EXPECT_EQ(units(), standing) << "Somebody fell";
}

}  // namespace
}  // namespace Vorn
