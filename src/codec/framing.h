#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Vorn::Codec {

// An array of the blocks' lengths, as an extension, and of each block compressed.
std::vector<uint8_t> Frame(std::span<const std::span<const uint8_t>> blocks);

// The MessagePack inside a frame of blocks or a single compressed block, unpacked into `scratch`. Bytes that are
// neither come back as they are. Throws DecodeError.
std::span<const uint8_t> Unframe(std::span<const uint8_t> bytes, std::vector<uint8_t>& scratch);

}  // namespace Vorn::Codec
