/*
 * Writes and reads the values that such a stream is made of. Output appends each value's bytes,
 * and Input takes them back in the same order, moving forward as it goes. The two meet in Expect,
 * which encodes the wanted values with an Output and compares bytes, so the same list of values
 * can both write a layout and check it.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>
#include <vector>

#include "codec/crypto.h"
#include "codec/reader.h"

// As much of the MS-NRBF binary object format as the session file needs.
namespace Vorn::Nrbf {

// Numbers are copied straight from and to memory, and the format stores them with the low byte
// first.
static_assert(std::endian::native == std::endian::little);

// The underlying type is part of the format: Put writes an enumeration at its own size, here one
// byte. The same holds for Kind and Primitive.
enum class RecordType : uint8_t {
    Header = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    Nulls = 13,
    PrimitiveArray = 15,
};
enum class Kind : uint8_t { Primitive = 0, String = 1, Class = 4, PrimitiveArray = 7 };
enum class Primitive : uint8_t { Boolean = 1, Int32 = 8, Int64 = 9 };
inline constexpr uint8_t ONE_DIMENSION = 0;

// A text's length takes seven bits a byte, and this bit on all bytes but the last.
inline constexpr uint8_t LENGTH_CONTINUES = 0x80;

class Output {
public:
    // Numbers and enumerations take the size of their type.
    void Put(const auto&... values) { (PutOne(values), ...); }

    std::vector<uint8_t> bytes;

private:
    // The constraint keeps string literals away from this overload, so they are written as texts.
    // The argument's type sets the width: a plain 1 takes four bytes, uint8_t{1} takes one.
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void PutOne(T value) { Append({reinterpret_cast<const uint8_t*>(&value), sizeof value}); }

    void PutOne(std::string_view text) {
        // The length counts bytes, not letters, and goes out from its lowest seven bits up: 300
        // becomes 0xAC, 0x02. An empty text is a single 0.
        size_t length = text.size();
        for (; length >= LENGTH_CONTINUES; length >>= 7)
            bytes.push_back(static_cast<uint8_t>(length | LENGTH_CONTINUES));
        bytes.push_back(static_cast<uint8_t>(length));
        Append(Codec::AsBytes(text));
    }

    void PutOne(const Output& other) { Append(other.bytes); }
    void Append(std::span<const uint8_t> more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
};

// Throws DecodeError.
class Input {
public:
    explicit Input(std::span<const uint8_t> bytes) : reader(bytes) {}

    template <class T>
    T Read() {
        T value;
        // Copied, since a value may start at any offset, aligned for its type or not.
        std::memcpy(&value, reader.Take(sizeof value).data(), sizeof value);
        return value;
    }

    // Takes the value only if it comes next.
    template <class T>
    bool TryRead(T value) {
        // Looks ahead through a copy, so a mismatch leaves this input where it was.
        if (Input(*this).Read<T>() != value) return false;
        Read<T>();
        return true;
    }

    // The types have to match those that were written, since they decide how many bytes are
    // compared.
    void Expect(const auto&... values) {
        Output expected;
        expected.Put(values...);
        if (!std::ranges::equal(reader.Take(expected.bytes.size()), expected.bytes))
            throw DecodeError("Another layout");
    }

    std::string_view ReadString() {
        size_t length = 0;
        // The shifts run 0, 7, 14, 21 and 28, so a length has at most five bytes. 0xAC, 0x02 gives
        // 44 + (2 << 7) = 300.
        for (int shift = 0; shift < 32; shift += 7) {
            const auto byte = Read<uint8_t>();
            length |= static_cast<size_t>(byte & ~LENGTH_CONTINUES) << shift;
            // The text is a view into the input's bytes, which have to outlive it.
            if (byte < LENGTH_CONTINUES) return Codec::AsText(reader.Take(length));
        }
        throw DecodeError("A text is too long");
    }

private:
    Codec::Reader reader;
};

}  // namespace Vorn::Nrbf
