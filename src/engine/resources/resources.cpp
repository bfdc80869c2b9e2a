/*
 * Turns a resource name into a file below the root folder by trying the extensions in order, and
 * remembers which names were asked for in vain.
 */
#include "engine/resources/resources.h"

#include "engine/base/log.h"

namespace Vorn {

std::filesystem::path ProgramFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view name,
                                                       std::initializer_list<std::string_view> extensions) const {
    if (name.empty() || name.starts_with('/') || name.find("..") != name.npos || name.find('\0') != name.npos)
        return std::nullopt;
    for (const std::string_view extension : extensions) {
        std::filesystem::path path = root / name;
        // Appends to the last part of the path without a separator: "UI/icon/ico_key" with ".png"
        // becomes "UI/icon/ico_key.png".
        path += extension;
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

void Resources::ReportMissing(std::string_view name) {
    if (missing.emplace(name).second) Log::Warning("Missing: {}", name);
}

}  // namespace Vorn
