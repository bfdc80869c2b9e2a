#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Vorn {

// The whole of a regular file, or nothing when it cannot be read.
std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path);

// Replaces the file all at once, so that an interruption leaves the old content. Only the user can read the new file.
// Missing folders are created. A failure is logged and answered with false.
bool ReplaceFile(const std::filesystem::path& path, std::span<const uint8_t> content);
bool ReplaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace Vorn
