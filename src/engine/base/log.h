#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Vorn {

enum class LogLevel { Info, Warning, Error };

// The log of the current world: World::Get<Logger>(). A thread without a world has no log.
struct Logger {
    bool enabled = true;
    // Takes the lines in place of standard error, even while the log is switched off.
    std::function<void(LogLevel, std::string_view)> sink;
    // The exceptions that handlers let escape. The game goes on; tests and the driver fail on them.
    std::vector<std::string> faults;
};

namespace Log {

void Write(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
}

void Fault(const std::exception& exception);

}  // namespace Log

// Runs a handler. An exception is recorded as a fault, so that one handler cannot cost the others their frame.
template <class Handler>
void Guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& exception) {
        Log::Fault(exception);
    }
}

}  // namespace Vorn
