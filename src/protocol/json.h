#pragma once

#include <nlohmann/json_fwd.hpp>

#include "codec/decode_error.h"

// The JSON form of any record: an object of its members by name. Enumerations are names (or numbers), dates are
// "2030-01-31T12:00:00Z", a union is {"LoginReq": {...}} and whatever is absent is null.
namespace Vorn {
inline namespace Protocols {

template <class T>
nlohmann::json ToJson(const T& record);

// A member that is left out keeps its default. Throws DecodeError, naming the place, on an unknown member or a value
// of the wrong kind.
template <class T>
T FromJson(const nlohmann::json& json);

}  // namespace Protocols
}  // namespace Vorn
