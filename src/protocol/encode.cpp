/*
 * Turns records into bytes in a positional form: each record becomes an array of its members in
 * wire order, and an absent value becomes nil. Encode and EncodePlain both fill one writer per
 * thread through WriterHolding; the first frames the blocks, the second copies the written bytes
 * out. Encoder recurses through its Write overloads, with Description supplying the members of
 * each record.
 */
#include "codec/crypto.h"
#include "codec/framing.h"
#include "codec/writer.h"
#include "protocol/descriptions.h"
#include "protocol/wire.h"

namespace Vorn {
inline namespace Protocols {
namespace {

struct Encoder {
    Codec::Writer& writer;

    void Write(bool value) { writer.WriteBool(value); }
    void Write(int value) { writer.WriteInt(value); }
    void Write(int64_t value) { writer.WriteInt(value); }
    void Write(float value) { writer.WriteFloat(value); }
    void Write(double value) { writer.WriteDouble(value); }
    void Write(Enumeration auto value) { writer.WriteInt(static_cast<int>(value)); }
    // Nil and empty are different values on the wire, so nil is tested before the text is written.
    void Write(const String& text) { text.IsNil() ? writer.WriteNil() : writer.WriteString(text); }
    void Write(const Bytes& bytes) { bytes.IsNil() ? writer.WriteNil() : writer.WriteBinary(bytes); }

    void Write(DateTime time) {
        // The timestamp takes whole seconds and nanoseconds apart, so only the ticks left over
        // after the last full second are scaled.
        const auto ticks = static_cast<uint32_t>(time.Ticks % DateTime::TICKS_PER_SECOND);
        writer.WriteTimestamp({time.UnixSeconds(), ticks * DateTime::NANOSECONDS_PER_TICK});
    }

    template <class T>
    void Write(const List<T>& list) {
        if (list.IsNil()) return writer.WriteNil();
        writer.WriteArrayHeader(list.size());
        for (const T& item : list) Write(item);
    }

    template <class T>
    void Write(const Ref<T>& record) {
        WriteRecord(record.get());
    }

    template <class Keys>
    void Write(const Union<Keys>& value) {
        if (!value) return writer.WriteNil();
        writer.WriteArrayHeader(2);
        writer.WriteInt32(value.Key());
        // Keys must be unique within a union: each type whose key matches writes a record, and the
        // header has announced exactly one after the key.
        AllRecords::ForEachIn<Keys>([&]<class T>(int key) {
            if (key == value.Key()) Write(value.template As<T>());
        });
    }

    template <class T>
    void WriteRecord(const T* record) {
        if (!record) return writer.WriteNil();
        // The header promises this many values, so ForEachMember must visit exactly as many
        // members.
        writer.WriteArrayHeader(Description<T>::MEMBER_COUNT);
        Description<T>::ForEachMember(*record, *this);
    }

    // The name is dropped because position alone identifies a member on the wire.
    void operator()(const char*, const auto& member) { Write(member); }
};

Codec::Writer& ClearedWriter() {
    // Reusing the writer means that the next call on the same thread wipes what the previous one
    // returned.
    thread_local Codec::Writer writer;
    writer.Clear();
    return writer;
}

template <class T>
const Codec::Writer& WriterHolding(const T* record) {
    Encoder encoder{ClearedWriter()};
    encoder.WriteRecord(record);
    return encoder.writer;
}

}  // namespace

template <class T>
std::vector<uint8_t> Encode(const T* record) {
    return Codec::Frame(WriterHolding(record).Blocks());
}

template <class T>
std::vector<uint8_t> EncodePlain(const T& record) {
    const auto bytes = WriterHolding(&record).Written();
    // Copied, since the bytes belong to the shared writer.
    return {bytes.begin(), bytes.end()};
}

#define INSTANTIATE(T)                                 \
    template std::vector<uint8_t> Encode<T>(const T*); \
    template std::vector<uint8_t> EncodePlain<T>(const T&);
VORN_FOR_EACH_RECORD(INSTANTIATE)

std::string Digest(const GameData& tables) {
    return Codec::Md5Hex(Encode(tables));
}

}  // namespace Protocols
}  // namespace Vorn
