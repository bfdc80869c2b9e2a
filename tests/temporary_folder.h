/*
 * Makes a uniquely named directory under the system's temporary path on construction and deletes
 * it recursively on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Vorn {

// A new empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code, a failed removal is not thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path path = Create();

private:
    static std::filesystem::path Create() {
        std::string pattern = std::filesystem::temp_directory_path() / "vorn-XXXXXX";
        // Overwrites the X's in place, so pattern then holds the real name.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder");
        return pattern;
    }
};

}  // namespace Vorn
