#include <fmt/format.h>

#include "codec/framing.h"
#include "codec/reader.h"
#include "protocol/descriptions.h"
#include "protocol/wire.h"

namespace Vorn {
inline namespace Protocols {
namespace {

// No record contains its own kind, so the depth of these calls does not depend on the data.
struct Decoder {
    Codec::Reader reader;

    void Read(bool& value) { value = reader.ReadBool(); }
    void Read(int& value) { value = reader.ReadInt32(); }
    void Read(int64_t& value) { value = reader.ReadInt64(); }
    void Read(float& value) { value = reader.ReadFloat(); }
    void Read(double& value) { value = reader.ReadDouble(); }
    void Read(String& text) { text = reader.TryReadNil() ? String() : String(reader.ReadString()); }

    template <Enumeration T>
    void Read(T& value) {
        value = static_cast<T>(reader.ReadInt32());
    }

    void Read(Bytes& bytes) {
        if (reader.TryReadNil()) return;
        const auto read = reader.ReadBinary();
        bytes = std::vector(read.begin(), read.end());
    }

    void Read(DateTime& time) {
        const auto [seconds, nanoseconds] = reader.ReadTimestamp();
        const int64_t ticks = nanoseconds / DateTime::NANOSECONDS_PER_TICK;
        if (seconds < DateTime::MIN_UNIX_SECONDS ||
            seconds > DateTime::MAX_UNIX_SECONDS - ticks / DateTime::TICKS_PER_SECOND) {
            throw DecodeError("A date is out of range");
        }
        time = {DateTime::FromUnixSeconds(seconds).Ticks + ticks};
    }

    template <class T>
    void Read(List<T>& list) {
        if (reader.TryReadNil()) {
            list = {};
            return;
        }
        list = std::vector<T>(reader.ReadArrayHeader());
        for (T& item : list) Read(item);
    }

    template <class T>
    void Read(Ref<T>& record) {
        if (reader.TryReadNil()) return;
        record = std::make_shared<T>();
        Members members{*this, reader.ReadArrayHeader()};
        Description<T>::ForEachMember(*record.get(), members);
        if (members.left > 0) reader.Skip(members.left);
    }

    template <class Keys>
    void Read(Union<Keys>& value) {
        if (reader.TryReadNil()) return;
        if (reader.ReadArrayHeader() != 2) {
            throw DecodeError(
                fmt::format("Invalid Union data was detected. Type:global::Vorn.Protocols.{}", Keys::UNION));
        }
        const int key = reader.ReadInt32();
        if (key == Union<Keys>::NULL_KEY) throw DecodeError(fmt::format("The null {} cannot be read", Keys::UNION));
        bool known = false;
        AllRecords::ForEachIn<Keys>([&]<class T>(int candidate) {
            if (candidate != key) return;
            known = true;
            Ref<T> record;
            Read(record);
            if (record) value = std::move(*record.get());
        });
        if (!known) reader.Skip();
    }

    // A member beyond the end of the array becomes absent, even one that a new record starts with.
    struct Members {
        Decoder& decoder;
        size_t left;

        template <class T>
        void operator()(const char*, T& member) {
            if (left == 0) {
                member = T{};
                return;
            }
            --left;
            decoder.Read(member);
        }
    };
};

std::span<const uint8_t> Unpack(std::span<const uint8_t> bytes) {
    thread_local std::vector<uint8_t> scratch;
    return Codec::Unframe(bytes, scratch);
}

}  // namespace

template <class T>
Ref<T> Decode(std::span<const uint8_t> bytes) {
    Ref<T> record;
    Decoder{Codec::Reader(Unpack(bytes))}.Read(record);
    return record;
}

#define INSTANTIATE(T) template Ref<T> Decode<T>(std::span<const uint8_t>);
VORN_FOR_EACH_RECORD(INSTANTIATE)

}  // namespace Protocols
}  // namespace Vorn
