#include <benchmark/benchmark.h>

#include "tests/staging/staged_match.h"

namespace Vorn {
namespace {

// A whole match at 60 frames a second, with the board, the field and the HUD running and nothing drawn.
void HeadlessMatch(benchmark::State& state) {
    constexpr int EVEN_OPPONENT = 6;
    double secondsPlayed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StagedMatch match{{}};
        match.ChallengeRecord(EVEN_OPPONENT);
        state.ResumeTiming();
        match.Enter();
        match.PlayOut();
        secondsPlayed += match.world.Time();
    }
    state.counters["times_real_time"] = {secondsPlayed, benchmark::Counter::kIsRate};
}

BENCHMARK(HeadlessMatch)->Name("match/headless")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace Vorn
