/*
 * Reports how much memory the process takes in two settings: a crowded fight, and many matches
 * played from the lobby in one run. Both draw offscreen, so that what drawing needs is counted
 * too, and both hand over their readings as counters.
 */
#include <benchmark/benchmark.h>

#include "engine/render/renderer.h"
#include "tests/drive/commands.h"
#include "tests/memory/process_memory.h"
#include "tests/staging/staged_match.h"

// These measure the whole process, the local server included, so run each of them alone: --benchmark_filter.
namespace Vorn {
namespace {

constexpr Vec2 SCREEN_SIZE{960, 1560};

using ProcessMemory::HeapMegabytes;
using ProcessMemory::Megabytes;

void PeakWithAHundredUnits(benchmark::State& state) {
    StagedMatch match{{.screenSize = SCREEN_SIZE}};
    match.EnterFight().MakeTowersInvicible();
    for (auto _ : state) {
        match.Crowd(100);
        match.world.Run(0.1f);
        World::Get<Renderer>().DrawOffscreen();
    }
    // VmHWM is the highest resident size since the process started, so the set-up before the loop
    // counts; RssFile is what file-backed pages take at this moment.
    state.counters["peak_MB"] = Megabytes("VmHWM:");
    state.counters["libraries_MB"] = Megabytes("RssFile:");
}

// Ends with BattleButton enabled again, which is what its first step waits for, so it can be
// repeated.
void PlayFromTheLobby(Drive::Driver& driver) {
    Drive::Play(driver, "wait enabled BattleButton\ntap BattleButton\ntap StartButton\nwait scene Arena\nrun 10");
    World::Get<Renderer>().DrawOffscreen();
    Drive::Play(driver, "autoplay\ntap reportButton\ntap confirmButton\nwait scene Lobby\nrun 3");
    driver.WaitUntil("the home screen", [&] {
        if (Drive::Execute(driver, "expect enabled BattleButton").ok) return true;
        // Whatever still covers the home screen gets one Escape, then the button is looked at
        // again.
        Drive::Play(driver, "key Escape\nrun 1");
        return false;
    });
    World::Get<Renderer>().DrawOffscreen();
}

// Pools and caches fill in the first matches; the heap should then stand still.
void ManyMatches(benchmark::State& state) {
    Drive::Driver driver{{.size = SCREEN_SIZE, .seed = 1}};
    Drive::Play(driver, "server account veteran\nlogin\nwait scene Lobby");
    int played = 0;
    for (auto _ : state) {
        PlayFromTheLobby(driver);
        // Read after each tenth match: 50 iterations give five readings, from heap_MB_after_10 to
        // heap_MB_after_50.
        if (++played % 10 == 0) state.counters[fmt::format("heap_MB_after_{}", played)] = HeapMegabytes();
    }
    state.counters["peak_MB"] = Megabytes("VmHWM:");
}

BENCHMARK(PeakWithAHundredUnits)->Name("memory/100_units")->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(ManyMatches)->Name("memory/50_matches")->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace Vorn
