/*
 * Turns the command line into a running window and an exit status. Flags are parsed before the
 * world exists, so help or a wrong flag ends the run without opening a window. The device is
 * provided before StartGame, which needs it.
 */
#include "app/client.h"

#include <CLI/CLI.hpp>

#include "app/client_flags.h"
#include "app/game.h"
#include "engine/device/window.h"

namespace Vorn {

int RunClient(int argc, const char* const* argv, const BuildSettings& settings, const Action& registerExtras) {
    CLI::App parser{"Vorn, a puzzle battle game.", settings.dev ? "vorn-dev" : "vorn"};
    const std::filesystem::path ownFolder = UserDataFolder("vorn");
    ClientFlags flags{.dataDir = ownFolder};
    flags.AddTo(parser);
    parser.get_option("--data-dir")->capture_default_str();
    if (const auto status = ParseFlags(parser, argc, argv)) return *status;

    try {
        World world;
        auto& window = World::Provide<Device>(std::make_unique<Window>("Vorn", flags.size));
        // An empty --data-dir falls back to the user's own folder, so there is a path to create.
        window.dataFolder = flags.dataDir.empty() ? ownFolder : flags.dataDir;
        std::filesystem::create_directories(window.dataFolder);
        StartGame(flags.Override(settings), registerExtras);
        window.Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return 1;
    }
}

}  // namespace Vorn
