#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/base/file.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace Vorn {

// Points the current world at a temporary folder of resources that holds only the fonts and what a test writes.
class ScratchResources {
public:
    ScratchResources() {
        std::string pattern = std::filesystem::temp_directory_path() / "vorn-resources-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder");
        folder = pattern;
        auto& resources = World::Get<Resources>();
        std::filesystem::create_directory_symlink(resources.root / "Font", folder / "Font");
        resources.root = folder;
    }
    ScratchResources(const ScratchResources&) = delete;
    ScratchResources& operator=(const ScratchResources&) = delete;
    ~ScratchResources() { std::filesystem::remove_all(folder); }

    void Write(const std::string& file, std::string_view content) const { ReplaceFile(folder / file, content); }

    std::filesystem::path folder;
};

}  // namespace Vorn
