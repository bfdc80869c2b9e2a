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

// What the records, lists and texts made of one message may take, as the heap counts them. The tables, the
// largest message, make 0.34 MB, so tables that filled a frame would make some 16 MB. One byte can stand for a record
// of hundreds, so a frame within every other bound could still fill the memory. A message past this is refused.
inline constexpr size_t MAX_MADE_BYTES = 32 << 20;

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

// Gives the system back what the large messages decoded on this thread took. Whoever reads a message calls it once the
// message, and all that was made of it, are gone; after small messages it does nothing.
void GiveBackReadMessages();
// Gives the system back what the heap holds free, after something large has gone that was no message, such as the
// buffer of a connection.
void GiveBackFreedMemory();

// What client and server compare to learn whether they hold the same tables: the MD5 of their encoding.
std::string Digest(const GameData& tables);

}  // namespace Protocols
}  // namespace Vorn
