#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Vorn::Codec {

// Compresses into one raw LZ4 block, which lies in `scratch` until that is used again. The digest of the tables covers
// the compressed bytes, so every choice made here is part of the protocol, and liblz4 (which chooses otherwise) only
// decompresses.
std::span<const uint8_t> CompressBlock(std::span<const uint8_t> input, std::vector<uint8_t>& scratch);

}  // namespace Vorn::Codec
