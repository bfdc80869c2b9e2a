/*
 * Runs staged matches in a test world and checks when the battle changes state, how overtime,
 * summoning and pausing behave, which scene or map the session leads to, and how object pools are
 * stocked. The fixture stages a fresh match for each test; a test then enters the arena, goes
 * straight on to the fight, or works on the staged data alone. Session data and constants are
 * altered before the code that reads them runs. Teardown requires an empty list of logged faults,
 * so a test can fail on a fault even when its own checks passed.
 */
#include <gtest/gtest.h>

#include "battle/match/battle_pools.h"
#include "battle/scenes/arena.h"
#include "battle/scenes/battle_object_pool.h"
#include "battle/scenes/loading.h"
#include "battle/units/unit.h"
#include "engine/audio/audio.h"
#include "frame/gui_mgr.h"
#include "frame/scene_mgr.h"
#include "puzzle/lockstep_mgr.h"
#include "session/session_mgr.h"
#include "tests/battle/wound.h"
#include "tests/staging/staged_match.h"

namespace Vorn {
namespace {

struct Match : testing::Test {
    void TearDown() override { EXPECT_EQ(World::Get<Logger>().faults, std::vector<std::string>{}); }

    // How many simulation steps have run when the battle is first seen in that state.
    int StepsUntil(const Battle& battle, std::string_view state) {
        // The cap of 600 frames, ten seconds of play, ends the wait when the state never comes.
        // What is returned is the lockstep counter and not this loop's count, so a second call
        // goes on from the first: 62, then 64.
        for (int frame = 0; frame < 600 && battle.StateName() != state; ++frame) world.Step(1.0f / 60);
        return LockstepMgr::Instance()->CurrentFrame();
    }

    StagedMatch staged{{}};
    World& world = staged.world;
};

TEST_F(Match, TheFightBeginsInStep62AndEndsTwoStepsAfterATowerFalls) {
    Battle& battle = staged.Enter();
    EXPECT_EQ(StepsUntil(battle, "Fight"), 62);
    EXPECT_EQ(battle.TotalTime(), 0);
    // A share of 2 deals twice the tower's full hit points, more than enough to fell it in one
    // blow.
    Wound(battle, UnitSide::Opponent, 2);
    EXPECT_EQ(StepsUntil(battle, "End"), 64);
}

TEST_F(Match, LevelCrownsBringOneOvertimeAndEachPeriodBeepsElevenTimes) {
    Battle& battle = staged.EnterFight();
    int beeps = 0;
    World::Get<Audio>().onPlayed.Add(battle, [&](std::string_view sound) { beeps += sound == "beep"; });
    // Both towers lose the same share, which keeps the crowns level, and level crowns are what
    // bring the overtime.
    for (const UnitSide side : {UnitSide::Player, UnitSide::Opponent}) Wound(battle, side, 0.4f);
    battle.SetBattleTime(12);
    battle.SetBattleExtTime(13);

    // Regular time lasts 12 seconds, so this run ends about one second into the extension of 13,
    // and the next run goes past its end. Eleven beeps in each of the two periods make the 22
    // below.
    world.Run(13);
    EXPECT_TRUE(battle.IsExtended());
    EXPECT_TRUE(GuiMgr::IsShown("BattleExtendPanel"));
    EXPECT_EQ(battle.StateName(), "Fight");
    world.Run(13);
    EXPECT_EQ(battle.StateName(), "End");
    EXPECT_EQ(beeps, 22);
}

TEST_F(Match, ALeadInCrownsEndsItOnTime) {
    Battle& battle = staged.EnterFight();
    Wound(battle, UnitSide::Opponent, 0.4f);
    battle.SetBattleTime(0.5f);
    world.Run(1);
    EXPECT_EQ(battle.StateName(), "End");
    EXPECT_FALSE(battle.IsExtended());
}

TEST_F(Match, FullGaugesSummonInCardOrderWhileThereIsRoomAndATapIgnoresThat) {
    Battle& battle = staged.EnterFight();
    // The team limit is set to just the room that the card in slot 1 needs. Both gauges get one
    // spirit more than their cost. Slot 1 summons first, although slot 3 was filled first, keeps
    // its surplus of 1 and uses up the room, so slot 3 stays full.
    DataMgr::Instance()->Constants()->MaxTeamCount = battle.Gauges()[1].GetCapacity();
    for (const int slot : {3, 1}) battle.AddPlayerSpirit(slot, battle.Gauges()[slot].Data()->Cost + 1);
    world.Run(0.2f);
    EXPECT_EQ(battle.GetPlayerSpirit(1), 1);
    EXPECT_TRUE(battle.IsPlayerSpiritFull(3));

    // Slot 1 has a single spirit left, too little for a tap, while slot 3 is full and its tap
    // summons past the team limit.
    EXPECT_FALSE(battle.SummonByTap(1));
    EXPECT_TRUE(battle.SummonByTap(3));
    EXPECT_EQ(battle.Units(UnitSide::Player).back()->Index(), 3);
}

TEST_F(Match, APauseHoldsTheClockAndTheUnits) {
    Battle& battle = staged.EnterFight();
    staged.Crowd(2);
    world.Run(0.5f);
    battle.PauseFight();
    world.Run(0.5f);
    const Unit& unit = *battle.Units(UnitSide::Player).front();
    // The clock and the position are compared exactly, so even a tiny drift during the pause fails
    // the test.
    const auto snapshot = [&] { return std::pair{battle.BattleTime(), unit.Position().x}; };
    const auto paused = snapshot();
    world.Run(1);
    EXPECT_EQ(snapshot(), paused);
    battle.ResumeFight();
    world.Run(1);
    EXPECT_GT(unit.Position().x, paused.second + 0.5f);
}

TEST_F(Match, WithoutAnOpponentRecordOrATowerRowThePlayerGoesBackToTheLobby) {
    auto& scenes = World::Get<Scenes>();
    // An empty scene will do, since the test looks at nothing but the name of the active scene.
    scenes.Register("Lobby", [](Object&) {});
    auto& session = SessionMgr::Instance()->battleSession;
    const auto sceneAfterEntering = [&] {
        scenes.Load("Arena");
        world.Run(2);
        return scenes.ActiveName();
    };
    const Ref<BattleInfo> record = std::exchange(session.battleInfo, nullptr);
    EXPECT_EQ(sceneAfterEntering(), "Lobby");

    session.battleInfo = record;
    // The deck stays missing for both cases below. In the first the default tower replaces it; in
    // the second the default's id has no row either, so nothing is left to fall back on.
    record->UserDeck = nullptr;
    EXPECT_EQ(sceneAfterEntering(), "Arena") << "the default tower stands in";
    DataMgr::Instance()->Constants()->DefaultRedTowerId = 404;
    EXPECT_EQ(sceneAfterEntering(), "Lobby");
}

TEST_F(Match, TheServerCanNameOnlyAMapAsTheMap) {
    // MapMoon is no known map, and Arena is a scene but not a map. Both give way to MapMeadow, so
    // being a registered scene is not enough.
    for (const auto& [asked, loaded] :
         {std::pair{"MapVolcano", "MapVolcano"}, {"MapMoon", "MapMeadow"}, {"Arena", "MapMeadow"}}) {
        SessionMgr::Instance()->battleSession.battleInfo->Map = asked;
        EXPECT_EQ(BattleMapName(), loaded);
    }
}

// Objects in stock hang below the pool's own object, so counting children by name gives the stock.
// The pool has to be named as well because two pools can use the same name, as "bomb" does for
// skills and ammo.
int Waiting(const char* pool, std::string_view name) {
    return static_cast<int>(std::ranges::count_if(BattlePool(pool).GetObject().Children(),
                                                  [&](const Object* object) { return object->name == name; }));
}

TEST_F(Match, APreloadKeepsAsManyOfAUnitAsItsCostAndCapacitySayAndTwiceAsManyShots) {
    BattlePreloader::PreloadUnit(301);  // One body, capacity 2, and a cost of 7 that counts as 10.7: (1 + 10) / 2.
    EXPECT_EQ(Waiting(POOL_UNIT, "bomber"), 5);
    // Each of the 5 bodies gets two of everything that its shot uses: 2 * 5 = 10.
    for (const auto& [pool, name] : {std::pair{POOL_SKILL, "bomb"}, {POOL_AMMO, "bomb"}, {POOL_EFFECT, "explosion"}})
        EXPECT_EQ(Waiting(pool, name), 10) << pool;
}

// A side never fields more bodies than that, so a row that asks for thousands would only fill the memory.
TEST_F(Match, APreloadStopsAtTheBodiesThatASideCanField) {
    // This is the table's own row and not a copy, so the changes reach the preloader, which is
    // given nothing but the id.
    const auto row = DataMgr::Instance()->GetUnitData(301);
    row->SpawnCount = 5000;
    row->Capacity = 1;
    BattlePreloader::PreloadUnit(301);
    EXPECT_EQ(Waiting(POOL_UNIT, "bomber"), Battlefield::MAX_LIVE_UNITS);
    EXPECT_EQ(Waiting(POOL_SKILL, "bomb"), 2 * Battlefield::MAX_LIVE_UNITS);
}

TEST_F(Match, AScenesBlockStockIsFilledWhenItComesAndGoesWithIt) {
    Object& stock = Object::Create("Blocks");
    auto& pool = stock.Add<BattleObjectPool>();
    EXPECT_EQ(BattleObjectPool::Instance(), &pool);
    EXPECT_EQ(stock.Children().size(), 100u);
    EXPECT_FALSE(std::ranges::any_of(stock.Children(), &Object::IsActive));
    EXPECT_TRUE(pool.puzzleBlockPool.PopObject().GetObject().IsActive());

    stock.Destroy();
    // A step of zero seconds lets the destruction go through without moving time on.
    world.Step(0);
    EXPECT_FALSE(BattleObjectPool::IsActive());
}

}  // namespace
}  // namespace Vorn
