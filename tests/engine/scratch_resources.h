#pragma once

#include <filesystem>
#include <string>

#include "engine/base/file.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "tests/temporary_folder.h"

namespace Vorn {

// Points the current world at a temporary folder of resources that holds only the fonts and what a test writes.
class ScratchResources {
public:
    ScratchResources() {
        auto& resources = World::Get<Resources>();
        std::filesystem::create_directory_symlink(resources.root / "Font", folder / "Font");
        resources.root = folder;
    }

    void Write(const std::string& file, std::string_view content) const { ReplaceFile(folder / file, content); }

    const TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.path;
};

}  // namespace Vorn
