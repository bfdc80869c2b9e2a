#include <fmt/format.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "codec/framing.h"
#include "codec/reader.h"
#include "protocol/descriptions.h"
#include "protocol/wire.h"

namespace Vorn {
inline namespace Protocols {
namespace {

// What the records and lists made of one message may take. The tables, the largest, take some 400 kB. One byte can
// stand for a record of hundreds, so a frame within every other bound could still fill the memory. Texts and bytes are
// left out: they take about what they took on the wire.
constexpr size_t MAX_MADE_BYTES = 32 << 20;
// What the heap spends on an allocation besides the bytes asked for, about.
constexpr size_t ALLOCATION_OVERHEAD = 32;
// Unpacked bytes up to this are kept for the next message; the tables of a grown game take half of it.
constexpr size_t KEPT_SCRATCH_BYTES = 1 << 20;
// After a message that made more, the heap gives the system back its free pages; the tables take a tenth of it.
constexpr size_t TRIMMED_AFTER_MADE_BYTES = 4 << 20;

// No record contains its own kind, so the depth of these calls does not depend on the data.
struct Decoder {
    Codec::Reader reader;
    size_t made = 0;

    // Called before the allocation, so that what is refused was never made.
    void Spend(size_t bytes) {
        made += bytes + ALLOCATION_OVERHEAD;
        if (made > MAX_MADE_BYTES) throw DecodeError("A message would take more memory than any message may");
    }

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
        const size_t count = reader.ReadArrayHeader();
        if (count > 0) Spend(count * sizeof(T));
        list = std::vector<T>(count);
        for (T& item : list) Read(item);
    }

    template <class T>
    void Read(Ref<T>& record) {
        if (reader.TryReadNil()) return;
        const size_t count = reader.ReadArrayHeader();
        Spend(sizeof(T));
        record = std::make_shared<T>();
        Members members{*this, count};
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

// Where the messages of this thread are unpacked while they are read.
std::vector<uint8_t>& Scratch() {
    thread_local std::vector<uint8_t> scratch;
    return scratch;
}

// Gives back what a large message took once it has been read or refused: the unpacked bytes, and the pages that the
// heap would otherwise keep for itself, of what was made and is gone again.
class LargeMessageTrimmer {
public:
    explicit LargeMessageTrimmer(const size_t& made) : made(made) {}
    ~LargeMessageTrimmer() {
        if (Scratch().capacity() <= KEPT_SCRATCH_BYTES && made <= TRIMMED_AFTER_MADE_BYTES) return;
        std::vector<uint8_t>().swap(Scratch());
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }

private:
    const size_t& made;
};

}  // namespace

template <class T>
Ref<T> Decode(std::span<const uint8_t> bytes) {
    Decoder decoder{Codec::Reader({})};
    const LargeMessageTrimmer trimmer(decoder.made);
    // Made after the trimmer, so that what a refused message made is gone before the heap is trimmed.
    Ref<T> record;
    decoder.reader = Codec::Reader(Codec::Unframe(bytes, Scratch()));
    decoder.Read(record);
    return record;
}

#define INSTANTIATE(T) template Ref<T> Decode<T>(std::span<const uint8_t>);
VORN_FOR_EACH_RECORD(INSTANTIATE)

}  // namespace Protocols
}  // namespace Vorn
