#pragma once

#include <string_view>
#include <type_traits>

#include "protocol/union.h"

// What the wire form and the JSON form know of a type. The build writes the specialisations into
// "protocol/descriptions.h", which only code that walks every record should include.
namespace Vorn {
inline namespace Protocols {

// A record has NAME, MEMBER_COUNT and ForEachMember(record, visit), which calls visit(name, member) in wire order.
// An enumeration has NAME and ENUMERATORS.
template <class T>
struct Description;

struct Enumerator {
    std::string_view name;
    int value;
};

template <class T>
concept DescribedRecord = requires {
    Description<T>::MEMBER_COUNT;
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <class... Types>
struct TypeList {
    // Calls visit.operator()<T>() for each type.
    static void ForEach(auto&& visit) { (visit.template operator()<Types>(), ...); }

    // Calls visit.operator()<T>(key) for each type that belongs to the union.
    template <class Keys>
    static void ForEachIn(auto&& visit) {
        ForEach([&]<class T>() {
            if constexpr (requires { Keys::template OF<T>; }) visit.template operator()<T>(Keys::template OF<T>);
        });
    }
};

}  // namespace Protocols
}  // namespace Vorn
