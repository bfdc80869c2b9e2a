/*
 * Declares, checks and applies the client's flags. AddTo binds the options to the struct's fields,
 * ParseFlags fills them and turns parser exceptions into exit statuses, and Override lays the
 * result over the build's settings.
 */
#include "app/client_flags.h"

#include <CLI/CLI.hpp>

namespace Vorn {

std::optional<Vec2> ParseSize(const std::string& text) {
    constexpr int SMALLEST = 64;
    constexpr int LARGEST = 8192;
    int width = 0, height = 0, length = 0;
    // The %n stores how many characters were read and does not add to sscanf's count. "540x960px"
    // gives two numbers but a length of 7 out of 9, so it is refused.
    if (std::sscanf(text.c_str(), "%5dx%5d%n", &width, &height, &length) != 2 || length != std::ssize(text))
        return std::nullopt;
    if (std::min(width, height) < SMALLEST || std::max(width, height) > LARGEST) return std::nullopt;
    return Vec2{width, height};
}

void ClientFlags::AddTo(CLI::App& parser) {
    const auto checkUrl = [](const std::string& url) {
        return url.starts_with("http://") || url.starts_with("https://") ? "" : "must start with http:// or https://";
    };
    const auto checkSize = [](const std::string& text) {
        return ParseSize(text) ? "" : "must be WIDTHxHEIGHT, each from 64 to 8192";
    };
    // The callback keeps this pointer, so the struct must stay where it is until parsing is over.
    const auto setSize = [this](const std::string& text) { size = ParseSize(text); };

    parser.add_option("--data-dir", dataDir, "Where the account, the tables and the settings are kept")
        ->type_name("DIR");
    parser.add_option("--app-url", appUrl, "The scheme, host and port of the application endpoint")
        ->type_name("URL")
        ->check(checkUrl);
    parser.add_option_function<std::string>("--size", setSize, "The size of the window")
        ->type_name("WxH")
        ->check(checkSize);
}

BuildSettings ClientFlags::Override(BuildSettings settings) const {
    if (!appUrl.empty()) settings.appUrl = appUrl.substr(0, appUrl.find_last_not_of('/') + 1);
    return settings;
}

std::optional<int> ParseFlags(CLI::App& parser, int argc, const char* const* argv) {
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        // Success derives from ParseError, so it must be caught first, or --help would end with
        // status 2.
        return parser.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return 2;
    }
}

}  // namespace Vorn
