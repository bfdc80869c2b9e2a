/*
 * Sends each line to the current world's logger, either to its sink or to standard error, and
 * keeps the messages of escaped exceptions there.
 */
#include "engine/base/log.h"

#include <cstdio>

#include "engine/scene/world.h"

namespace Vorn::Log {

void Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    const Logger* logger = World::Find<Logger>();
    if (!logger) return;
    // The text is formatted only once a taker is found, so a log that is switched off skips that
    // work.
    if (logger->sink) {
        logger->sink(level, fmt::vformat(format, args));
    } else if (logger->enabled) {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%s\n", prefix, fmt::vformat(format, args).c_str());
    }
}

void Fault(const std::exception& exception) {
    // A handler that throws in every frame must not fill the memory.
    constexpr size_t MOST_KEPT = 100;
    Error("Exception in a handler: {}", exception.what());
    Logger* logger = World::Find<Logger>();
    // Beyond the limit a fault is still logged, but no longer kept.
    if (logger && logger->faults.size() < MOST_KEPT) logger->faults.emplace_back(exception.what());
}

}  // namespace Vorn::Log
