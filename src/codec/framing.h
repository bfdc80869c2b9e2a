#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Vorn::Codec {

// What one message may take on the wire, either way. The tables, the largest, take 22.6 kB, so this holds the tables of
// a game grown some 45-fold.
inline constexpr size_t MAX_FRAME_BYTES = 1 << 20;
// What one frame may unpack to. The tables unpack to 58 kB, 2.6 times their frame, so tables that filled a frame would
// unpack to some 2.7 MB: the bound leaves them room to pack three times as tightly, and keeps a small frame from
// claiming 255 times its size.
inline constexpr size_t MAX_UNFRAMED_BYTES = 8 << 20;

// An array of the blocks' lengths, as an extension, and of each block compressed.
std::vector<uint8_t> Frame(std::span<const std::span<const uint8_t>> blocks);

// The MessagePack inside a frame of blocks or a single compressed block, unpacked into `scratch`. Bytes that are
// neither come back as they are. Throws DecodeError, also for listed lengths beyond MAX_UNFRAMED_BYTES, before anything
// is unpacked.
std::span<const uint8_t> Unframe(std::span<const uint8_t> bytes, std::vector<uint8_t>& scratch);

}  // namespace Vorn::Codec
