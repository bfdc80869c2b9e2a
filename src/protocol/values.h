#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The member types of the records. Absent and empty differ on the wire and in the digest of the tables, but not to a
// reader: each of these reads as empty while absent, and starts out absent.
namespace Vorn {
inline namespace Protocols {

class String : public std::string {
public:
    String() = default;
    String(const char* text) : std::string(text), given(true) {}
    String(std::string text) : std::string(std::move(text)), given(true) {}
    String(std::string_view text) : std::string(text), given(true) {}

    bool IsNil() const { return !given && empty(); }

private:
    bool given = false;
};

// Makes a list that is present and has no items.
inline constexpr struct EmptyList {
} EMPTY_LIST;

template <class T>
class List : public std::vector<T> {
public:
    List() = default;
    List(EmptyList) : given(true) {}
    List(std::initializer_list<T> items) : std::vector<T>(items), given(true) {}
    List(std::vector<T> items) : std::vector<T>(std::move(items)), given(true) {}

    bool IsNil() const { return !given && this->empty(); }

    // The item at the index, or a blank one when there is none.
    T ValueAt(int index) const { return index >= 0 && index < std::ssize(*this) ? (*this)[index] : T{}; }

private:
    bool given = false;
};

using Bytes = List<uint8_t>;

// A shared record. An absent one tests false and reads as a blank record, so `row->Price->Amount` is safe whatever the
// server sent. What is written through an absent one is lost: assign it a record first, as in `ref = Resource{...}`.
template <class T>
class Ref : public std::shared_ptr<T> {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> shared) : std::shared_ptr<T>(std::move(shared)) {}
    template <std::same_as<T> Record>
    Ref(Record record) : std::shared_ptr<T>(std::make_shared<T>(std::move(record))) {}

    T& operator*() const { return *this ? *this->get() : Blank(); }
    T* operator->() const { return &**this; }

private:
    static T& Blank() {
        thread_local T blank;
        return blank = T{};
    }
};

template <class T>
Ref(T) -> Ref<T>;

// A moment in UTC, in ticks of 100 ns since the start of year 1.
struct DateTime {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr uint32_t NANOSECONDS_PER_TICK = 100;
    static constexpr int64_t MIN_UNIX_SECONDS = -62'135'596'800;
    static constexpr int64_t MAX_UNIX_SECONDS = 253'402'300'799;

    int64_t Ticks = 0;

    static constexpr DateTime FromUnixSeconds(int64_t seconds) {
        return {(seconds - MIN_UNIX_SECONDS) * TICKS_PER_SECOND};
    }
    constexpr int64_t UnixSeconds() const { return Ticks / TICKS_PER_SECOND + MIN_UNIX_SECONDS; }

    auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr): no pointer in sight
};

}  // namespace Protocols
}  // namespace Vorn
