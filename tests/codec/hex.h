/*
 * Turns bytes into spaced lowercase hex and back, so that tests can write encoded data as text.
 */
#pragma once

#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace Vorn {

// Bytes as "92 c0", and back.
inline std::string Hex(std::span<const uint8_t> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, " "));
}

inline std::vector<uint8_t> Unhex(const std::string& text) {
    std::vector<uint8_t> bytes;
    std::istringstream stream(text);
    // Stops without an error at the first word that is not hex.
    for (unsigned byte = 0; stream >> std::hex >> byte;) bytes.push_back(static_cast<uint8_t>(byte));
    return bytes;
}

}  // namespace Vorn
