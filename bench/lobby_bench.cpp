#include <benchmark/benchmark.h>

#include "engine/render/renderer.h"
#include "tests/drive/commands.h"

namespace Vorn {
namespace {

constexpr Vec2 SCREEN_SIZE{960, 1560};
constexpr const char* LOG_IN = "login\nwait scene Lobby\nwait screen HomeMenu";

void ReachHome(Drive::Driver& driver) {
    Drive::Play(driver, "server account veteran\nserver chest 101\nserver chest 102");
    Drive::Play(driver, LOG_IN);
    driver.Run(3);
}

void LobbyFrame(benchmark::State& state) {
    Drive::Driver driver{{.size = SCREEN_SIZE, .seed = 1}};
    ReachHome(driver);
    World::Get<Renderer>().DrawOffscreen();
    for (auto _ : state) {
        driver.Step();
        World::Get<Renderer>().DrawOffscreen();
    }
}

// The figure is the main thread's processor time. The first frame of each scene is drawn, with
// the graphics context, the shaders and the pictures that they need; the frames that only pass the time are not.
void StartToLobby(benchmark::State& state) {
    Drive::Driver driver{{.size = SCREEN_SIZE, .seed = 1}};
    ReachHome(driver);
    for (auto _ : state) {
        driver.Restart();
        World::Get<Renderer>().DrawOffscreen();
        Drive::Play(driver, "wait scene Login");
        World::Get<Renderer>().DrawOffscreen();
        Drive::Play(driver, LOG_IN);
        World::Get<Renderer>().DrawOffscreen();
    }
}

BENCHMARK(LobbyFrame)->Name("lobby/frame")->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();
BENCHMARK(StartToLobby)->Name("start/to_lobby")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace Vorn
