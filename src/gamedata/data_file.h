#pragma once

#include <filesystem>
#include <optional>

#include "engine/device/device.h"

namespace Vorn {

// The path of a file in the data folder; nothing on a device that keeps no data.
inline std::optional<std::filesystem::path> DataFile(std::string_view name) {
    const auto& folder = World::Get<Device>().dataFolder;
    if (folder.empty()) return std::nullopt;
    return folder / name;
}

}  // namespace Vorn
