/*
 * Finds the type name of the record a union holds by comparing its key with the record types'
 * keys, and instantiates the three unions.
 */
#include "protocol/union.h"

#include "protocol/descriptions.h"

namespace Vorn {
inline namespace Protocols {

template <class Keys>
std::string_view Union<Keys>::Name() const {
    std::string_view name;
    AllRecords::ForEachIn<Keys>([&]<class T>(int candidate) {
        if (candidate == key) name = Description<T>::NAME;
    });
    return name;
}

template class Union<RequestKeys>;
template class Union<ResponseKeys>;
template class Union<MessageKeys>;

}  // namespace Protocols
}  // namespace Vorn
