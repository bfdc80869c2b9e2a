/*
 * Runs the game frame by frame in a world without a window, on simulated time. Step is the heart
 * of it: Run, WaitUntil and Settle repeat it, Send pushes one input event and steps once, and Tap,
 * Drag and Press are built on Send. Restart builds a new world whose device starts at unixTime,
 * which Step keeps up to date, so the calendar carries over from one world to the next. What goes
 * wrong leaves as a Failure exception.
 */
#include "tests/drive/driver.h"

#include <ctime>

#include "app/game.h"
#include "devtools/devtools.h"
#include "engine/base/random.h"
#include "engine/net/network.h"
#include "engine/render/renderer.h"
#include "engine/ui/screen.h"
#include "tests/drive/view.h"

namespace Vorn::Drive {
namespace {

constexpr std::chrono::seconds NETWORK_PATIENCE{20};

// Its calendar goes on from where that of the run before it stopped.
class VirtualDevice : public Device {
public:
    explicit VirtualDevice(double switchedOnAt) : switchedOnAt(switchedOnAt) {}
    double UnixTime() const override { return switchedOnAt + Uptime(); }

private:
    double switchedOnAt;
};

void FailOnFaults() {
    // The exchange empties the list as it reads it, so a fault is thrown once and does not fail
    // the steps after it as well.
    const auto faults = std::exchange(World::Get<Logger>().faults, {});
    if (!faults.empty()) throw Failure("{}: {}", Driver::FAULT, fmt::join(faults, "; "));
}

}  // namespace

// The order matters: the server keeps its files below dataDir and Restart hands appUrl to the
// game, so both are settled first.
Driver::Driver(Options wanted) : options(std::move(wanted)), unixTime(static_cast<double>(std::time(nullptr))) {
    if (options.dataDir.empty()) options.dataDir = scratch.path;
    if (options.appUrl.empty() && !options.start) StartServer();
    Restart();
}

void Driver::StartServer() {
    server.emplace(Server::Options{
        .dataDir = options.dataDir / "server", .dev = options.dev, .seed = options.seed, .clock = [this] {
            return unixTime.load();
        }});
    options.appUrl = server->Url();
}

Server::LocalServer& Driver::OwnServer() {
    if (!server) throw Failure("The driver has no server of its own");
    return *server;
}

void Driver::ProvideDevice() {
    Device& device = World::Provide<Device>(std::make_unique<VirtualDevice>(unixTime));
    device.platform = options.platform;
    device.language = options.language;
    device.dataFolder = options.dataDir;
    device.screenSize = options.size;
}

void Driver::Restart() {
    // The old world is destroyed before the new one is built, so no pointer into it may be used
    // after a restart.
    world.emplace();
    ProvideDevice();
    if (options.seed) Random::Seed(*options.seed);
    if (options.start) {
        options.start();
    } else {
        StartGame({.dev = options.dev, .appUrl = options.appUrl}, options.dev ? RegisterDevtools : Action{});
    }
    Step();
}

void Driver::RestartOnNewDevice() {
    // Each call goes one folder deeper: data, data/next, data/next/next. A server that is already
    // running keeps the folder it was given at its start.
    options.dataDir /= "next";
    // Or it would draw the same device id.
    if (options.seed) ++*options.seed;
    Restart();
}

void Driver::Step() {
    auto& device = World::Get<Device>();
    if (!World::Get<Network>().AwaitAnswers(NETWORK_PATIENCE))
        throw Failure("The network did not answer in {} s", NETWORK_PATIENCE.count());
    // Only now, so that the server sees the same time however long it took to answer.
    unixTime = device.UnixTime();
    if (device.IsPaused() || device.IsQuitRequested()) {
        device.Suspend(1.0 / FRAME_RATE);
    } else {
        world->Step(1.0f / FRAME_RATE);
    }
    FailOnFaults();
    if (afterFrame) afterFrame();
}

void Driver::Run(float seconds) {
    for (int frames = RoundToInt(seconds * FRAME_RATE); frames > 0; --frames) Step();
}

void Driver::WaitUntil(const std::string& what, const std::function<bool()>& condition, float seconds) {
    // The condition is asked before each frame and once more after the last, so 1 s allows 60
    // steps, and a condition that already holds costs none. A condition may step the driver
    // itself; those frames are not counted.
    for (int frames = RoundToInt(seconds * FRAME_RATE); !condition(); --frames) {
        if (frames <= 0) throw Failure("Waited in vain for {}. {}", what, DescribeView());
        Step();
    }
}

void Driver::Settle() {
    constexpr int LONGEST_TRANSITION = 2 * FRAME_RATE;
    // After 120 frames this returns without a failure, so an endless animation cannot hang a
    // script.
    for (int frame = 0; frame < LONGEST_TRANSITION && World::Get<Screens>().IsAnimating(); ++frame) Step();
}

void Driver::Send(InputEvent event) {
    const auto& device = World::Get<Device>();
    if (device.IsPaused()) throw Failure("The game is paused");
    if (device.IsQuitRequested()) throw Failure("The game has quit");
    World::Get<Input>().Push(std::move(event));
    Step();
}

void Driver::Tap(Vec2 point, float holdSeconds) {
    Drag(point, point, holdSeconds);
}

void Driver::Drag(Vec2 from, Vec2 to, float holdSeconds) {
    constexpr int MOVES = 8;
    // The finger comes to rest before it lifts, so that a list does not coast on.
    constexpr float REST = 0.1f;
    Send(PointerEvent{PointerEvent::Phase::Down, from});
    Run(holdSeconds);
    if (from != to) {
        // From x = 0 to x = 80 the finger passes 10, 20 and so on to 80, one frame each.
        for (int move = 1; move <= MOVES; ++move)
            Send(PointerEvent{PointerEvent::Phase::Move, glm::mix(from, to, static_cast<float>(move) / MOVES)});
        Run(REST);
    }
    Send(PointerEvent{PointerEvent::Phase::Up, to});
}

void Driver::Press(Key key) {
    Send(KeyEvent{key, true});
    // The release bypasses Send, which would throw if the press itself had paused or quit the
    // game.
    World::Get<Input>().Push(KeyEvent{key, false});
    Step();
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!World::Get<Renderer>().CaptureFrame().SavePng(file)) throw Failure("Cannot write {}", file.string());
    FailOnFaults();
}

}  // namespace Vorn::Drive
