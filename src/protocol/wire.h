#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "codec/decode_error.h"
#include "protocol/values.h"

// The wire form of any record: MessagePack in LZ4 blocks. Safe on many threads. A type that is no record fails to link.
namespace Vorn {
inline namespace Protocols {

struct GameData;

// Null is written as nil.
template <class T>
std::vector<uint8_t> Encode(const T* record);

template <class T>
std::vector<uint8_t> Encode(const T& record) {
    return Encode<T>(&record);
}

template <class T>
std::vector<uint8_t> Encode(const Ref<T>& record) {
    return Encode<T>(static_cast<const T*>(record.get()));
}

// Bare MessagePack, which Decode reads as well.
template <class T>
std::vector<uint8_t> EncodePlain(const T& record);

// Nil gives an absent record. Throws DecodeError.
template <class T>
Ref<T> Decode(std::span<const uint8_t> bytes);

// What client and server compare to learn whether they hold the same tables: the MD5 of their encoding.
std::string Digest(const GameData& tables);

}  // namespace Protocols
}  // namespace Vorn
