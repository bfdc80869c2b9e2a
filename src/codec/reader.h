#pragma once

#include <span>
#include <string_view>

#include "codec/decode_error.h"
#include "codec/markers.h"

namespace Vorn::Codec {

// Reads MessagePack from bytes that outlive it. Throws DecodeError on an item of the wrong kind or an early end.
class Reader {
public:
    struct ExtensionHeader {
        int8_t type;
        size_t size;
    };

    explicit Reader(std::span<const uint8_t> bytes) : cursor(bytes.data()), end(bytes.data() + bytes.size()) {}

    size_t Left() const { return static_cast<size_t>(end - cursor); }
    bool AtArray() const;
    bool AtExtension() const;

    bool TryReadNil() {
        if (cursor == end || *cursor != Marker::NIL) return false;
        ++cursor;
        return true;
    }

    // Any integer form serves, as long as the value fits.
    int32_t ReadInt32() { return cursor != end && *cursor < Marker::FIX_MAP ? *cursor++ : ReadWideInt32(); }
    int64_t ReadInt64();
    // Either float form and any integer form serve.
    float ReadFloat();
    double ReadDouble();
    bool ReadBool();
    std::string_view ReadString();
    std::span<const uint8_t> ReadBinary();
    Timestamp ReadTimestamp();
    // Never more than the bytes that are left.
    size_t ReadArrayHeader();
    ExtensionHeader ReadExtensionHeader();
    std::span<const uint8_t> Take(size_t count);

    // Passes over whole values of any kind, however deeply they nest.
    void Skip(size_t values = 1);

private:
    uint8_t Peek() const;
    int32_t ReadWideInt32();
    size_t SkipItem();
    template <class Number>
    Number Next();
    template <class Float>
    Float ReadNumber();

    const uint8_t* cursor;
    const uint8_t* end;
};

}  // namespace Vorn::Codec
