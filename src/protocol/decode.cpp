#include <utility>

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

// What the heap spends on an allocation besides the bytes asked for, about: its header and the rounding up.
constexpr size_t ALLOCATION_OVERHEAD = 16;
// A shared record carries its count of owners beside it.
constexpr size_t OWNERS_COUNT_BYTES = 16;
// Unpacked bytes up to this are kept for the next message; the tables of a grown game take half of it.
constexpr size_t KEPT_SCRATCH_BYTES = 1 << 20;
// After a message that took more, the heap gives the system back its free pages; the tables take some 0.4 MB.
constexpr size_t GIVEN_BACK_AFTER_BYTES = 512 << 10;

// A text as short as this lives inside its String and takes nothing from the heap.
constexpr size_t SMALL_TEXT_BYTES = std::string().capacity();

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

    void Read(String& text) {
        if (reader.TryReadNil()) {
            text = String();
            return;
        }
        const std::string_view read = reader.ReadString();
        // With the terminating zero.
        if (read.size() > SMALL_TEXT_BYTES) Spend(read.size() + 1);
        text = String(read);
    }

    template <Enumeration T>
    void Read(T& value) {
        value = static_cast<T>(reader.ReadInt32());
    }

    // Not counted: no list holds bytes, so they take about what they took unpacked.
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
        Spend(sizeof(T) + OWNERS_COUNT_BYTES);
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

// The most that one message read on this thread has taken since the heap last gave back: its frame, which whoever read
// it holds until then, its unpacked bytes and what was made of it.
size_t& LargestTaken() {
    thread_local size_t largest = 0;
    return largest;
}

// Lets go of unpacked bytes that would otherwise stay for the next message, and notes what the message took, once it
// has been read or refused.
class ScratchRelease {
public:
    ScratchRelease(size_t frame, const size_t& made) : frame(frame), made(made) {}
    ~ScratchRelease() {
        LargestTaken() = std::max(LargestTaken(), frame + Scratch().capacity() + made);
        if (Scratch().capacity() > KEPT_SCRATCH_BYTES) std::vector<uint8_t>().swap(Scratch());
    }

private:
    const size_t frame;
    const size_t& made;
};

#ifdef __GLIBC__
// The heap's own threshold for giving back the top of a heap. Left to itself, the heap raises it for good once it has
// freed a large block, and a thread's heap then keeps tens of MB; set, it stays.
constexpr int TRIM_THRESHOLD_BYTES = 128 << 10;

void GiveBackToTheSystem() {
    mallopt(M_TRIM_THRESHOLD, TRIM_THRESHOLD_BYTES);
    malloc_trim(0);
}
#endif

}  // namespace

template <class T>
Ref<T> Decode(std::span<const uint8_t> bytes) {
    Decoder decoder{Codec::Reader({})};
    const ScratchRelease release(bytes.size(), decoder.made);
    Ref<T> record;
    decoder.reader = Codec::Reader(Codec::Unframe(bytes, Scratch()));
    decoder.Read(record);
    return record;
}

// Trimming while the message is still held would give back nothing of it.
void GiveBackReadMessages() {
    if (std::exchange(LargestTaken(), 0) > GIVEN_BACK_AFTER_BYTES) GiveBackFreedMemory();
}

void GiveBackFreedMemory() {
#ifdef __GLIBC__
    GiveBackToTheSystem();
#endif
}

#define INSTANTIATE(T) template Ref<T> Decode<T>(std::span<const uint8_t>);
VORN_FOR_EACH_RECORD(INSTANTIATE)

}  // namespace Protocols
}  // namespace Vorn
