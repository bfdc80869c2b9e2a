#pragma once

#include <bit>
#include <concepts>
#include <span>
#include <string_view>
#include <vector>

#include "codec/markers.h"

namespace Vorn::Codec {

// Writes MessagePack and cuts it into blocks on the way. The server digests its own encoding of the tables, so even
// the block boundaries have to match: each write asks for a fixed amount of room, and starts a new block when less is
// left.
class Writer {
public:
    Writer() { Clear(); }

    // Starts over and keeps the memory.
    void Clear();

    void WriteNil() { Put(Marker::NIL); }
    void WriteBool(bool value) { Put(value ? Marker::BOOL_TRUE : Marker::BOOL_FALSE); }
    void WriteInt(int64_t value) {
        if (value >= -32 && value <= 127) return Put(static_cast<uint8_t>(value));
        WriteWideInt(value);
    }
    // Always five bytes, as the key of a union is.
    void WriteInt32(int32_t value) { Put(Marker::INT32, static_cast<uint32_t>(value)); }
    void WriteFloat(float value) { Put(Marker::FLOAT32, std::bit_cast<uint32_t>(value)); }
    void WriteDouble(double value) { Put(Marker::FLOAT64, std::bit_cast<uint64_t>(value)); }
    void WriteString(std::string_view text);
    void WriteBinary(std::span<const uint8_t> bytes);
    void WriteBinary32(std::span<const uint8_t> bytes);
    void WriteTimestamp(Timestamp time);
    void WriteArrayHeader(size_t count);
    void WriteExtension(int8_t type, std::span<const uint8_t> body);

    // Both are valid until the next write.
    std::span<const uint8_t> Written() const { return {buffer.data(), cursor}; }
    std::vector<std::span<const uint8_t>> Blocks() const;

    // The cursor points into the buffer, so a copy would write into the original.
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

private:
    void WriteWideInt(int64_t value);
    void StartBlock(size_t room);
    void Append(std::span<const uint8_t> bytes);

    void Ask(size_t room) {
        if (static_cast<size_t>(blockEnd - cursor) < room) StartBlock(room);
    }

    // Writes a marker and the numbers behind it, as one request for room.
    template <std::unsigned_integral... Numbers>
    void Put(uint8_t marker, Numbers... numbers) {
        Ask((1 + ... + sizeof(Numbers)));
        uint8_t* out = cursor;
        *out++ = marker;
        ((out = PutBigEndian(out, numbers)), ...);
        cursor = out;
    }

    template <class Number>
    static uint8_t* PutBigEndian(uint8_t* out, Number number) {
#pragma GCC unroll 8
        for (size_t byte = 0; byte < sizeof number; ++byte) {
            out[byte] = static_cast<uint8_t>(number >> 8 * (sizeof number - 1 - byte));
        }
        return out + sizeof number;
    }

    std::vector<uint8_t> buffer;  // The blocks lie end to end.
    std::vector<size_t> blockStarts;
    uint8_t* cursor = nullptr;
    uint8_t* blockEnd = nullptr;
};

// The length of UTF-8 text in UTF-16 code units.
size_t Utf16Length(std::string_view text);

}  // namespace Vorn::Codec
