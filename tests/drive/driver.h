#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "server/local_server.h"
#include "tests/temporary_folder.h"

namespace Vorn::Drive {

// What the driver throws when the game does not do as it was asked.
struct Failure : std::runtime_error {
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

struct Options {
    std::filesystem::path dataDir;  // Empty: a temporary folder.
    std::string appUrl;             // Empty: a server of the driver's own, which keeps the game's time.
    Vec2 size{540, 960};
    Platform platform = Platform::Desktop;
    std::string language = "en";
    bool dev = false;
    std::optional<uint32_t> seed;
    // Fills the fresh world with something other than the game. There is no server then.
    Action start;
};

// The game in a world of its own, without a window, on a clock that runs as fast as it can. Points are window pixels
// from the bottom left, as everywhere in the engine.
class Driver {
public:
    static constexpr int FRAME_RATE = 60;
    static constexpr float PATIENCE = 60;  // Seconds of game time.
    // How the failure begins when an exception has escaped from a handler of the game.
    static constexpr const char* FAULT = "A handler threw";

    explicit Driver(Options options = {});

    // Ends the game and starts it again, with the same data folder and server.
    void Restart();
    // The same with an empty data folder: another player's phone.
    void RestartOnNewDevice();
    Server::LocalServer& OwnServer();

    // One frame, once the network has answered. While the game is paused or has quit, only the clock moves.
    void Step();
    void Run(float seconds);
    // Runs until the condition holds. `what` completes "Waited in vain for".
    void WaitUntil(const std::string& what, const std::function<bool()>& condition, float seconds = PATIENCE);
    // Lets the screens that are coming or going arrive.
    void Settle();

    // Runs until the game has been handed the event.
    void Send(InputEvent event);
    void Tap(Vec2 point, float holdSeconds = 0);
    void Drag(Vec2 from, Vec2 to, float holdSeconds = 0);
    void Press(Key key);

    void Shot(const std::filesystem::path& file);

    // Lets a test break into a script, by throwing.
    Action afterFrame;

private:
    void StartServer();
    void ProvideDevice();

    Options options;
    TemporaryFolder scratch;
    std::atomic<double> unixTime;  // The server reads it on its own thread.
    std::optional<Server::LocalServer> server;
    std::optional<World> world;
};

}  // namespace Vorn::Drive
