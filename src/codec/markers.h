#pragma once

#include <cstdint>

namespace Vorn::Codec {

// The first byte of a MessagePack item. A "fix" marker carries a small count or value in its low bits.
namespace Marker {
enum : uint8_t {
    FIX_MAP = 0x80,
    FIX_ARRAY = 0x90,
    FIX_STR = 0xa0,
    NIL = 0xc0,
    BOOL_FALSE = 0xc2,
    BOOL_TRUE,
    BIN8,
    BIN16,
    BIN32,
    EXT8,
    EXT16,
    EXT32,
    FLOAT32,
    FLOAT64,
    UINT8,
    UINT16,
    UINT32,
    UINT64,
    INT8,
    INT16,
    INT32,
    INT64,
    FIX_EXT1,
    FIX_EXT2,
    FIX_EXT4,
    FIX_EXT8,
    FIX_EXT16,
    STR8,
    STR16,
    STR32,
    ARRAY16,
    ARRAY32,
    MAP16,
    MAP32,
    NEGATIVE_FIX_INT,
};
}  // namespace Marker

namespace ExtensionType {
enum : int8_t { TIMESTAMP = -1, LZ4_BLOCK_LENGTHS = 98, LZ4_SINGLE_BLOCK = 99 };
}

struct Timestamp {
    // The eight-byte form holds the seconds in this many low bits, and the nanoseconds above them.
    static constexpr int SECONDS_BITS = 34;

    int64_t seconds = 0;
    uint32_t nanoseconds = 0;
};

}  // namespace Vorn::Codec
