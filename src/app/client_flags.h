#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/math.h"
#include "frame/app.h"

namespace CLI {
class App;
}

namespace Vorn {

// "540x960". Nothing for any other text, or a size that no window can have.
std::optional<Vec2> ParseSize(const std::string& text);

// The flags of every program that runs the client.
struct ClientFlags {
    std::filesystem::path dataDir;
    std::string appUrl;
    std::optional<Vec2> size;

    void AddTo(CLI::App& parser);
    // The settings with what the flags override.
    BuildSettings Override(BuildSettings settings) const;
};

// Answers the status to exit with when the program should not go on: 0 after --help, 2 after one line about a wrong
// flag.
std::optional<int> ParseFlags(CLI::App& parser, int argc, const char* const* argv);

}  // namespace Vorn
