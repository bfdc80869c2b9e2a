#include "codec/writer.h"

#include <algorithm>

#include "codec/crypto.h"

namespace Vorn::Codec {
namespace {

constexpr size_t FIRST_BLOCK_BYTES = 4096;
constexpr size_t BLOCK_BYTES = 32768;
constexpr size_t LARGEST_ROUNDED_BLOCK_BYTES = 131072;

size_t BlockCapacity(size_t room) {
    return room > LARGEST_ROUNDED_BLOCK_BYTES ? room : std::max(BLOCK_BYTES, std::bit_ceil(room));
}

}  // namespace

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (const uint8_t byte : text) {
        const bool startsCharacter = (byte & 0xc0) != 0x80;
        const bool needsSurrogates = byte >= 0xf0;
        units += startsCharacter + needsSurrogates;
    }
    return units;
}

void Writer::Clear() {
    if (buffer.size() < FIRST_BLOCK_BYTES) buffer.resize(FIRST_BLOCK_BYTES);
    blockStarts.assign(1, 0);
    cursor = buffer.data();
    blockEnd = cursor + FIRST_BLOCK_BYTES;
}

void Writer::StartBlock(size_t room) {
    const size_t start = Written().size();
    const size_t end = start + BlockCapacity(room);
    if (start != blockStarts.back()) blockStarts.push_back(start);
    if (buffer.size() < end) buffer.resize(end);
    cursor = buffer.data() + start;
    blockEnd = buffer.data() + end;
}

std::vector<std::span<const uint8_t>> Writer::Blocks() const {
    std::vector<std::span<const uint8_t>> blocks;
    for (size_t index = 0; index < blockStarts.size(); ++index) {
        const size_t end = index + 1 < blockStarts.size() ? blockStarts[index + 1] : Written().size();
        blocks.push_back(Written().subspan(blockStarts[index], end - blockStarts[index]));
    }
    return blocks;
}

void Writer::Append(std::span<const uint8_t> bytes) {
    Ask(bytes.size());
    cursor = std::ranges::copy(bytes, cursor).out;
}

void Writer::WriteWideInt(int64_t value) {
    if (value >= 0) {
        if (value <= UINT8_MAX) return Put(Marker::UINT8, static_cast<uint8_t>(value));
        if (value <= UINT16_MAX) return Put(Marker::UINT16, static_cast<uint16_t>(value));
        if (value <= UINT32_MAX) return Put(Marker::UINT32, static_cast<uint32_t>(value));
        return Put(Marker::UINT64, static_cast<uint64_t>(value));
    }
    if (value >= INT8_MIN) return Put(Marker::INT8, static_cast<uint8_t>(value));
    if (value >= INT16_MIN) return Put(Marker::INT16, static_cast<uint16_t>(value));
    if (value >= INT32_MIN) return Put(Marker::INT32, static_cast<uint32_t>(value));
    Put(Marker::INT64, static_cast<uint64_t>(value));
}

void Writer::WriteString(std::string_view text) {
    constexpr size_t LONGEST_HEADER = 5;
    const size_t size = text.size();
    // Only text that is not UTF-8 can be longer than its worst case.
    Ask(std::max(3 * (Utf16Length(text) + 1), size) + LONGEST_HEADER);
    if (size < 32) {
        Put(static_cast<uint8_t>(Marker::FIX_STR + size));
    } else if (size <= UINT8_MAX) {
        Put(Marker::STR8, static_cast<uint8_t>(size));
    } else if (size <= UINT16_MAX) {
        Put(Marker::STR16, static_cast<uint16_t>(size));
    } else {
        Put(Marker::STR32, static_cast<uint32_t>(size));
    }
    Append(AsBytes(text));
}

void Writer::WriteBinary(std::span<const uint8_t> bytes) {
    if (bytes.size() > UINT16_MAX) return WriteBinary32(bytes);
    if (bytes.size() <= UINT8_MAX) {
        Put(Marker::BIN8, static_cast<uint8_t>(bytes.size()));
    } else {
        Put(Marker::BIN16, static_cast<uint16_t>(bytes.size()));
    }
    Append(bytes);
}

void Writer::WriteBinary32(std::span<const uint8_t> bytes) {
    Put(Marker::BIN32, static_cast<uint32_t>(bytes.size()));
    Append(bytes);
}

void Writer::WriteTimestamp(Timestamp time) {
    constexpr auto TYPE = static_cast<uint8_t>(ExtensionType::TIMESTAMP);
    const auto seconds = static_cast<uint64_t>(time.seconds);
    if (seconds >> Timestamp::SECONDS_BITS != 0) return Put(Marker::EXT8, uint8_t{12}, TYPE, time.nanoseconds, seconds);
    const uint64_t packed = uint64_t{time.nanoseconds} << Timestamp::SECONDS_BITS | seconds;
    if (packed <= UINT32_MAX) return Put(Marker::FIX_EXT4, TYPE, static_cast<uint32_t>(packed));
    Put(Marker::FIX_EXT8, TYPE, packed);
}

void Writer::WriteArrayHeader(size_t count) {
    if (count < 16) return Put(static_cast<uint8_t>(Marker::FIX_ARRAY + count));
    if (count <= UINT16_MAX) return Put(Marker::ARRAY16, static_cast<uint16_t>(count));
    Put(Marker::ARRAY32, static_cast<uint32_t>(count));
}

void Writer::WriteExtension(int8_t type, std::span<const uint8_t> body) {
    const size_t size = body.size();
    const auto typeByte = static_cast<uint8_t>(type);
    if (size <= 16 && std::has_single_bit(size)) {
        Put(static_cast<uint8_t>(Marker::FIX_EXT1 + std::countr_zero(size)), typeByte);
    } else if (size <= UINT8_MAX) {
        Put(Marker::EXT8, static_cast<uint8_t>(size), typeByte);
    } else if (size <= UINT16_MAX) {
        Put(Marker::EXT16, static_cast<uint16_t>(size), typeByte);
    } else {
        Put(Marker::EXT32, static_cast<uint32_t>(size), typeByte);
    }
    Append(body);
}

}  // namespace Vorn::Codec
