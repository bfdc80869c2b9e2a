#pragma once

#include <cstdint>

namespace Vorn {

// How many times this thread has called `new`. Counting replaces the operator, which is why these tests have a program
// of their own.
int64_t AllocationCount();

}  // namespace Vorn
