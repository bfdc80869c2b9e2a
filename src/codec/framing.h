#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Vorn::Codec {

// What one message may take on the wire, either way. The tables, the largest, take some 25 kB.
inline constexpr size_t MAX_FRAME_BYTES = 1 << 20;
// What one frame may unpack to. The largest message, the tables, unpacks to some 60 kB; the bound leaves room for a
// game that has grown a hundredfold, and keeps a small frame from claiming 255 times its size.
inline constexpr size_t MAX_UNFRAMED_BYTES = 8 << 20;

// An array of the blocks' lengths, as an extension, and of each block compressed.
std::vector<uint8_t> Frame(std::span<const std::span<const uint8_t>> blocks);

// The MessagePack inside a frame of blocks or a single compressed block, unpacked into `scratch`. Bytes that are
// neither come back as they are. Throws DecodeError, also for listed lengths beyond MAX_UNFRAMED_BYTES, before anything
// is unpacked.
std::span<const uint8_t> Unframe(std::span<const uint8_t> bytes, std::vector<uint8_t>& scratch);

}  // namespace Vorn::Codec
