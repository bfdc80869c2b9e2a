#pragma once

#include <cstdint>

// The world's source of chance. It is seeded by the system unless the driver or a test seeds it.
namespace Vorn::Random {

void Seed(uint32_t seed);

uint32_t Bits();
float Value();                      // In [0, 1).
float Range(float min, float max);  // In [min, max].
int Range(int min, int max);        // In [min, max); min when that is empty.

}  // namespace Vorn::Random
