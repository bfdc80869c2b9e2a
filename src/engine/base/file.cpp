/*
 * Reads whole files and replaces them in one step. New content goes to a temporary file, is
 * flushed to the disk and is then renamed over the target, so a failure on the way leaves the old
 * file as it was.
 */
#include "engine/base/file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <unistd.h>

#include "engine/base/log.h"

namespace Vorn {
namespace {

bool WriteAndFlush(int descriptor, std::span<const uint8_t> content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        // A write may take only part of the content; the rest goes into the next round, as does
        // all of it after an interrupting signal.
        if (written > 0) content = content.subspan(written);
    }
    return fsync(descriptor) == 0;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::vector<uint8_t> content(size);
    std::ifstream file(path, std::ios::binary);
    // A file that shrank since it was measured counts as unreadable. An empty one gives an empty
    // vector, not nothing.
    if (!file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool ReplaceFile(const std::filesystem::path& path, std::span<const uint8_t> content) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);

    // It lies in the target's folder because a rename cannot cross file systems.
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    const bool replaced =
        descriptor >= 0 && WriteAndFlush(descriptor, content) && rename(temporary.c_str(), path.c_str()) == 0;
    // Logged before the clean-up, whose calls could overwrite errno.
    if (!replaced) Log::Error("Cannot write {}: {}", path.string(), std::strerror(errno));

    if (descriptor >= 0) {
        close(descriptor);
        if (!replaced) unlink(temporary.c_str());
    }
    return replaced;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    return ReplaceFile(path, std::span{reinterpret_cast<const uint8_t*>(content.data()), content.size()});
}

}  // namespace Vorn
