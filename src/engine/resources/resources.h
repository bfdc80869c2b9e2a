#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>

namespace Vorn {

// The folder that the running program is in.
std::filesystem::path ProgramFolder();

// Finds the game's files by name, such as "UI/icon/ico_key": World::Get<Resources>().
class Resources {
public:
    std::filesystem::path root = ProgramFolder() / "Assets/_GAME/Resources";

    // The file with the first of the extensions that exists. Names come from the server too, so one that is absolute or
    // holds ".." finds nothing.
    std::optional<std::filesystem::path> Locate(std::string_view name,
                                                std::initializer_list<std::string_view> extensions) const;

    // Logs a resource or term that was asked for in vain, once, and keeps its name for the tests.
    void ReportMissing(std::string_view name);
    const std::set<std::string, std::less<>>& Missing() const { return missing; }

private:
    std::set<std::string, std::less<>> missing;
};

}  // namespace Vorn
