#pragma once

#include <array>
#include <deque>
#include <optional>

#include "frame/alias_table.h"

namespace Vorn {

// Knuth's subtractive generator. A recorded game names a seed, so every device has to draw exactly these numbers.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);
    int64_t Below(int64_t max);

private:
    std::array<int32_t, 56> table{};  // Counted from 1.
    int p = 0;
    int q = 21;
};

// Draws the colours of new blocks, each with the chance of its weight.
class RandomGenerator {
public:
    // Weights that are negative, or whose total exceeds 32 bits, count as equal.
    RandomGenerator(std::span<const int> probs, std::optional<int> seed);

    // These come first, and cost no draws.
    void Preload(std::span<const int> values) { preloaded.assign(values.begin(), values.end()); }
    int Count() const { return weights.n; }
    int NextValue();

private:
    SubtractiveRandom random;
    AliasTable weights;
    std::deque<int> preloaded;
};

}  // namespace Vorn
