/*
 * Draws random numbers from one generator held by the world, so two runs that seed alike and draw
 * in the same order get the same numbers.
 */
#include "engine/base/random.h"

#include <random>

#include "engine/scene/world.h"

namespace Vorn::Random {
namespace {

struct Source {
    std::mt19937 generator{std::random_device{}()};
};

}  // namespace

void Seed(uint32_t seed) {
    World::Get<Source>().generator.seed(seed);
}

uint32_t Bits() {
    return World::Get<Source>().generator();
}

float Value() {
    // The shift leaves 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24
    // and never rounds up to 1.
    return static_cast<float>(Bits() >> 8) * 0x1p-24f;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int min, int max) {
    // The distribution includes both its ends, hence max - 1.
    return max <= min ? min : std::uniform_int_distribution<int>{min, max - 1}(World::Get<Source>().generator);
}

}  // namespace Vorn::Random
