/*
 * Runs the enemy's decks step by step and checks the spirit they earn and the units they put on
 * the field. A replay deck turns recorded spirit into summons, and a stage deck follows its
 * timetable of waves. The match time is passed in by hand, so a test can hold the clock at one
 * moment while steps of 50 ms go by. The gauge and the statistics are tested on their own.
 */
#include "battle/match/decks.h"

#include "tests/battle/fight.h"

namespace Vorn {
namespace {

using Record = PuzzleInfo::SpiritRecord;

struct Decks : Fight {
    static constexpr int FIRE_UNIT = 1, COLD_UNIT = 2, ODD_UNIT = 3;

    Decks() {
        for (const int element : {1, 2, 77}) {
            UnitData unit = Dummy();
            // The Ids count up from 1 with the table, so the order of the elements above must
            // match FIRE_UNIT, COLD_UNIT and ODD_UNIT.
            unit.Id = static_cast<int>(tables->UnitData.size()) + 1;
            unit.ElementalType = static_cast<ElementalType>(element);
            unit.Cost = 10;
            tables->UnitData.emplace_back(unit);
        }
    }

    EnemyDeck Replay(std::vector<int> unitIds, PuzzleInfo puzzle) {
        UserDeckInfo deck;
        for (const int id : unitIds) deck.UnitInfos.emplace_back(UnitInfo{.UnitId = id});
        return {field, {.UserDeck = deck, .Puzzle = puzzle}};
    }

    // The spirit that the deck hands out in that many steps while the clock stands at that time.
    static int Earned(EnemyDeck& deck, float matchTime, int steps) {
        int spirit = 0;
        for (int step = 0; step < steps; ++step) spirit += deck.OnUpdateDelta(50, matchTime);
        return spirit;
    }
};

TEST_F(Decks, AReplayFollowsItsWindowsAndThenItsAverage) {
    // A record has a start, an end and the spirit of each element, with fire at index 1. The
    // windows give 50 / 5 = 10 and 100 / 5 = 20 a second, and the whole match gives 100 / 20 = 5.
    auto deck = Replay({FIRE_UNIT}, {.TotalRecord = Record{0, 20, {0, 100}},
                                     .SampledRecords = {Record{0, 5, {0, 50}}, Record{5, 10, {0, 100}}}});
    // A window includes its end but not its start, so time 0 lies in none and time 5 still belongs
    // to the first.
    EXPECT_EQ(Earned(deck, 0, 60), 0);
    EXPECT_EQ(Earned(deck, 5, 6), 0) << "exactly three is not yet a chunk";
    // 66 steps at 10 a second make 33 in all. Spirit is paid in threes, and only when more than
    // three is waiting, so 30 is paid and 3 stays behind.
    EXPECT_EQ(Earned(deck, 5, 60), 30);
    EXPECT_EQ(Earned(deck, 5.01f, 60), 60);
    // Between the last window and the end of the match nothing is earned. Only after 20 does the
    // average of 5 a second apply.
    EXPECT_EQ(Earned(deck, 15, 60), 0);
    EXPECT_EQ(Earned(deck, 21, 60), 15);
}

TEST_F(Decks, AReplayFeedsEveryUnitOfTheElementAndSummonsOnlyWithRoom) {
    auto deck =
        Replay({FIRE_UNIT, COLD_UNIT, ODD_UNIT, 404, FIRE_UNIT, FIRE_UNIT}, {.TotalRecord = Record{0, 1, {0, 999}}});
    // The deck takes the first five ids, two of them fire units. Each gets one chunk of 3 a step
    // however much is waiting, so after four steps each has 12 and is summoned for 10.
    EXPECT_EQ(Earned(deck, 0, 4), 4 * 6);
    EXPECT_EQ(field.GetUnitCount(ENEMY), 2);
    EXPECT_EQ(deck.BattleUnits()[0].Spirit(), 0) << "the excess over the cost is lost";
    Earned(deck, 0, 100);
    // Five units with a capacity of 2 fill the limit of 10.
    EXPECT_EQ(field.GetTeamCapacity(ENEMY), 10);
    EXPECT_EQ(Stats().OpponentStats().size(), 5u);
}

TEST_F(Decks, ADamagedRecordEarnsNothing) {
    // In turn: no record, a window without length, an end that is not a number, a length so small
    // that 9 divided by it overflows a float, and no spirit for the element.
    for (const Ref<Record>& total : {Ref<Record>{}, Ref{Record{3, 3, {0, 9}}}, Ref{Record{0, NAN, {0, 9}}},
                                     Ref{Record{0, 1e-44f, {0, 9}}}, Ref{Record{0, 1, {}}}}) {
        auto deck = Replay({FIRE_UNIT}, {.TotalRecord = total});
        EXPECT_EQ(Earned(deck, 1, 40), 0);
    }
}

TEST_F(Decks, WavesComeOneAStepWhateverTheCapacityAndSkipBadPositions) {
    // Positions count from 1, so in the first wave only the 1 yields a unit: 2 is the unknown 404,
    // and the others are out of range.
    StageDeck deck(field, StageData{.Units = {FIRE_UNIT, 404},
                                    .WaveDatas = {WaveData{0, {0, 1, 2, 3, INT_MIN}}, WaveData{3, {1, 1, 1, 1, 1}},
                                                  WaveData{3, {1}}}});
    std::map<int, int> countAfterStep;
    for (int step = 1; step <= 70; ++step) {
        const int before = field.GetUnitCount(ENEMY);
        deck.OnUpdateDelta(50);
        if (field.GetUnitCount(ENEMY) != before) countAfterStep[step] = field.GetUnitCount(ENEMY);
    }
    // Three seconds are 60 steps, and the wave comes in the one after. The second wave of the same
    // time waits for step 62. Seven units need a capacity of 14, above the limit of 10 that
    // summons obey.
    EXPECT_EQ(countAfterStep, (std::map<int, int>{{1, 1}, {61, 6}, {62, 7}}));
}

TEST_F(Decks, AGaugeWithoutRoomTakesOneSummonsWorthAndKeepsItsExcess) {
    BattleGauge gauge(0, FIRE_UNIT);
    gauge.Reserve(10);
    EXPECT_TRUE(gauge.IsFillable(field));
    for (int unit = 0; unit < 5; ++unit) Place(PLAYER, Dummy(), 0);
    // Without room the gauge takes no more than one summons needs, and the 10 reserved already
    // cover the cost of 10.
    EXPECT_FALSE(gauge.IsFillable(field));

    gauge.AddSpirit(14);
    gauge.Consume();
    EXPECT_EQ(gauge.Spirit(), 4);
    EXPECT_TRUE(gauge.IsFillable(field));
    EXPECT_FALSE(BattleGauge(1, 404).IsFillable(field));
}

TEST_F(Decks, StatisticsRankByActivityThenKills) {
    for (const int id : {1, 2}) Stats().AddUnit(PLAYER, id);
    Stats().AddUnit(ENEMY, 3);
    Stats().DamageDealt(PLAYER, 1, 500);
    Stats().HealingDone(ENEMY, 0, 500);
    Stats().Kill(ENEMY, 0);
    // No slot has the index -1, so this kill must be ignored.
    Stats().Kill(PLAYER, -1);
    Stats().Calculate();

    std::vector<int> ids;
    for (const auto& stat : Stats().UnitStats()) ids.push_back(stat->UnitId);
    // Healing weighs as much as damage, so units 3 and 2 tie at 500, and the kill puts 3 first.
    EXPECT_EQ(ids, (std::vector{3, 2, 1}));
}

}  // namespace
}  // namespace Vorn
