#include "codec/reader.h"

#include <bit>
#include <utility>

#include <fmt/format.h>

#include "codec/crypto.h"

namespace Vorn::Codec {
namespace {

[[noreturn]] void Fail(const char* reason) {
    throw DecodeError(reason);
}

[[noreturn]] void Unexpected(uint8_t marker, std::string_view expected) {
    throw DecodeError(fmt::format("Expected {}, found marker {:#04x}", expected, marker));
}

bool IsBetween(uint8_t marker, uint8_t first, uint8_t last) {
    return marker >= first && marker <= last;
}

bool IsFixArray(uint8_t marker) {
    return (marker & 0xf0) == Marker::FIX_ARRAY;
}

bool IsFixString(uint8_t marker) {
    return (marker & 0xe0) == Marker::FIX_STR;
}

}  // namespace

uint8_t Reader::Peek() const {
    if (cursor == end) Fail("The data ends early");
    return *cursor;
}

std::span<const uint8_t> Reader::Take(size_t count) {
    if (count > Left()) Fail("The data ends early");
    return {std::exchange(cursor, cursor + count), count};
}

template <class Number>
Number Reader::Next() {
    const uint8_t* bytes = Take(sizeof(Number)).data();
    uint64_t value = 0;
#pragma GCC unroll 8
    for (size_t index = 0; index < sizeof(Number); ++index) value = value << 8 | bytes[index];
    return static_cast<Number>(value);
}

bool Reader::AtArray() const {
    return IsFixArray(Peek()) || IsBetween(Peek(), Marker::ARRAY16, Marker::ARRAY32);
}

bool Reader::AtExtension() const {
    return IsBetween(Peek(), Marker::EXT8, Marker::EXT32) || IsBetween(Peek(), Marker::FIX_EXT1, Marker::FIX_EXT16);
}

int64_t Reader::ReadInt64() {
    const auto marker = Next<uint8_t>();
    if (marker < Marker::FIX_MAP || marker >= Marker::NEGATIVE_FIX_INT) return static_cast<int8_t>(marker);
    switch (marker) {
        case Marker::UINT8: return Next<uint8_t>();
        case Marker::UINT16: return Next<uint16_t>();
        case Marker::UINT32: return Next<uint32_t>();
        case Marker::UINT64:
            if (const auto value = Next<int64_t>(); value >= 0) return value;
            Fail("An integer does not fit its member");
        case Marker::INT8: return Next<int8_t>();
        case Marker::INT16: return Next<int16_t>();
        case Marker::INT32: return Next<int32_t>();
        case Marker::INT64: return Next<int64_t>();
        default: Unexpected(marker, "a number");
    }
}

int32_t Reader::ReadWideInt32() {
    const int64_t value = ReadInt64();
    if (!std::in_range<int32_t>(value)) Fail("An integer does not fit its member");
    return static_cast<int32_t>(value);
}

template <class Float>
Float Reader::ReadNumber() {
    switch (Peek()) {
        case Marker::FLOAT32: ++cursor; return std::bit_cast<float>(Next<uint32_t>());
        case Marker::FLOAT64: ++cursor; return static_cast<Float>(std::bit_cast<double>(Next<uint64_t>()));
        case Marker::UINT64: ++cursor; return static_cast<Float>(Next<uint64_t>());
        default: return static_cast<Float>(ReadInt64());
    }
}

float Reader::ReadFloat() {
    return ReadNumber<float>();
}

double Reader::ReadDouble() {
    return ReadNumber<double>();
}

bool Reader::ReadBool() {
    const auto marker = Next<uint8_t>();
    if (!IsBetween(marker, Marker::BOOL_FALSE, Marker::BOOL_TRUE)) Unexpected(marker, "a bool");
    return marker == Marker::BOOL_TRUE;
}

std::string_view Reader::ReadString() {
    const auto marker = Next<uint8_t>();
    if (IsFixString(marker)) return AsText(Take(marker - Marker::FIX_STR));
    switch (marker) {
        case Marker::STR8: return AsText(Take(Next<uint8_t>()));
        case Marker::STR16: return AsText(Take(Next<uint16_t>()));
        case Marker::STR32: return AsText(Take(Next<uint32_t>()));
        default: Unexpected(marker, "a string");
    }
}

std::span<const uint8_t> Reader::ReadBinary() {
    switch (const auto marker = Next<uint8_t>()) {
        case Marker::BIN8: return Take(Next<uint8_t>());
        case Marker::BIN16: return Take(Next<uint16_t>());
        case Marker::BIN32: return Take(Next<uint32_t>());
        default: Unexpected(marker, "bytes");
    }
}

size_t Reader::ReadArrayHeader() {
    size_t count = 0;
    switch (const auto marker = Next<uint8_t>()) {
        case Marker::ARRAY16: count = Next<uint16_t>(); break;
        case Marker::ARRAY32: count = Next<uint32_t>(); break;
        default:
            if (!IsFixArray(marker)) Unexpected(marker, "an array");
            count = marker - Marker::FIX_ARRAY;
    }
    if (count > Left()) Fail("An array is longer than the data");
    return count;
}

Reader::ExtensionHeader Reader::ReadExtensionHeader() {
    if (!AtExtension()) Unexpected(Peek(), "an extension");
    size_t size = 0;
    switch (const auto marker = Next<uint8_t>()) {
        case Marker::EXT8: size = Next<uint8_t>(); break;
        case Marker::EXT16: size = Next<uint16_t>(); break;
        case Marker::EXT32: size = Next<uint32_t>(); break;
        default: size = size_t{1} << (marker - Marker::FIX_EXT1);
    }
    return {Next<int8_t>(), size};
}

Timestamp Reader::ReadTimestamp() {
    const auto [type, size] = ReadExtensionHeader();
    if (type != ExtensionType::TIMESTAMP) Fail("Expected a timestamp");
    if (size == 4) return {Next<uint32_t>(), 0};
    if (size == 8) {
        const auto packed = Next<uint64_t>();
        return {static_cast<int64_t>(packed % (uint64_t{1} << Timestamp::SECONDS_BITS)),
                static_cast<uint32_t>(packed >> Timestamp::SECONDS_BITS)};
    }
    if (size != 12) Fail("A timestamp has an unknown length");
    const auto nanoseconds = Next<uint32_t>();
    return {Next<int64_t>(), nanoseconds};
}

void Reader::Skip(size_t values) {
    for (; values > 0; --values) {
        values += SkipItem();
        if (values - 1 > Left()) Fail("The data ends early");
    }
}

// Passes over one item, or the header of a container, and returns the number of values inside it.
size_t Reader::SkipItem() {
    const uint8_t marker = Peek();
    if (AtArray()) return ReadArrayHeader();
    if ((marker & 0xf0) == Marker::FIX_MAP) return 2 * static_cast<size_t>(Next<uint8_t>() - Marker::FIX_MAP);
    if (IsBetween(marker, Marker::MAP16, Marker::MAP32)) {
        ++cursor;
        return 2 * size_t{marker == Marker::MAP16 ? Next<uint16_t>() : Next<uint32_t>()};
    }
    if (AtExtension()) {
        Take(ReadExtensionHeader().size);
    } else if (IsFixString(marker) || IsBetween(marker, Marker::STR8, Marker::STR32)) {
        ReadString();
    } else if (IsBetween(marker, Marker::BIN8, Marker::BIN32)) {
        ReadBinary();
    } else if (IsBetween(marker, Marker::BOOL_FALSE, Marker::BOOL_TRUE)) {
        ReadBool();
    } else if (!TryReadNil()) {
        ReadDouble();
    }
    return 0;
}

}  // namespace Vorn::Codec
