#include <benchmark/benchmark.h>

#include "engine/render/renderer.h"
#include "tests/staging/staged_match.h"

namespace Vorn {
namespace {

constexpr int UNITS = 100;
constexpr float FRAME = 1.0f / 60;
constexpr float SECONDS_TO_MEET = 5;

// A hundred units fight on: the fallen are replaced, and neither a tower nor the clock ends the match.
void Fight(benchmark::State& state, bool drawn) {
    StagedMatch match{{.screenSize = {960, 1560}}};
    Battle& battle = match.EnterFight();
    battle.MakeTowersInvicible();
    battle.SetBattleTime(3600);
    const auto frame = [&] {
        match.Crowd(UNITS);
        match.world.Step(FRAME);
        if (drawn) World::Get<Renderer>().DrawOffscreen();
    };

    for (float time = 0; time < SECONDS_TO_MEET; time += FRAME) frame();
    for (auto _ : state) frame();
    if (battle.StateName() != "Fight") state.SkipWithError("The fight has stopped");
}

BENCHMARK_CAPTURE(Fight, logic, false)->Name("battle/logic_100_units")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fight, frame, true)->Name("battle/frame_100_units")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vorn
