#pragma once

#include <stdexcept>

namespace Vorn {

// Bytes or JSON that do not hold what was asked for.
struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Vorn
