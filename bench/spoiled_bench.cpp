#include <benchmark/benchmark.h>

#include "tests/staging/staged_match.h"

namespace Vorn {
namespace {

constexpr int UNITS = 400;
constexpr float FRAME = 1.0f / 60;
constexpr float SECONDS_TO_CROWD = 20;

// Tables that spawn without end and units that never fall: the field fills to its limit and stays packed.
void SpoiledTables(benchmark::State& state) {
    StagedMatch match{{.screenSize = {960, 1560}}};
    for (const auto& unit : match.tables->UnitData) {
        unit->SpawnCount = std::numeric_limits<int>::max();
        unit->Hp = std::numeric_limits<int>::max();
    }
    Battle& battle = match.EnterFight();
    battle.MakeTowersInvicible();
    battle.SetBattleTime(3600);
    match.Crowd(UNITS);
    for (float time = 0; time < SECONDS_TO_CROWD; time += FRAME) match.world.Step(FRAME);
    for (auto _ : state) match.world.Step(FRAME);
    state.counters["units"] = battle.GetUnitCount(UnitSide::Player) + battle.GetUnitCount(UnitSide::Opponent);
}

BENCHMARK(SpoiledTables)->Name("battle/logic_spoiled_tables")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vorn
