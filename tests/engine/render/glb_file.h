#pragma once

#include <cstdint>
#include <string>

namespace Vorn {

// A binary glTF file of the given JSON and, when there is one, a binary chunk.
inline std::string GlbFile(std::string json, std::string binary = "") {
    const auto word = [](size_t value) {
        const auto bits = static_cast<uint32_t>(value);
        return std::string{reinterpret_cast<const char*>(&bits), sizeof bits};
    };
    json.resize((json.size() + 3) / 4 * 4, ' ');
    binary.resize((binary.size() + 3) / 4 * 4, '\0');
    std::string chunks = word(json.size()) + "JSON" + json;
    if (!binary.empty()) chunks += word(binary.size()) + std::string{"BIN\0", 4} + binary;
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

}  // namespace Vorn
