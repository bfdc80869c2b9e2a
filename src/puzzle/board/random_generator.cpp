/*
 * Draws colours from a seeded sequence, after any preloaded values have been used up. The
 * constructor of SubtractiveRandom fills its table and Below rewrites one entry per call, so the
 * same seed gives the same colours only if the draws are made in the same order.
 */
#include "puzzle/board/random_generator.h"

#include <limits>
#include <numeric>

#include "engine/base/log.h"
#include "engine/base/random.h"

namespace Vorn {
namespace {

constexpr int32_t MSEED = 161803398;
constexpr int32_t MBIG = std::numeric_limits<int32_t>::max();

// Most seeds overflow here, and the sequence depends on the wrapping.
int32_t Subtract(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t Lifted(int32_t value) {
    return value < 0 ? value + MBIG : value;
}

std::vector<int> Usable(std::span<const int> probs) {
    const bool negative = std::ranges::any_of(probs, [](int weight) { return weight < 0; });
    if (!negative && std::accumulate(probs.begin(), probs.end(), int64_t{0}) <= MBIG)
        return {probs.begin(), probs.end()};
    Log::Warning("The colour weights are unusable; they count as equal");
    return std::vector(probs.size(), 1);
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // The lowest int32_t has no positive counterpart, so abs would overflow on it; it counts as
    // MBIG.
    int32_t mj = MSEED - (seed < -MBIG ? MBIG : std::abs(seed));
    int32_t mk = 1;
    table[55] = mj;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on reach each of 1 to 54 once.
        const int slot = 21 * i % 55;
        table[slot] = mk;
        mk = Lifted(Subtract(mj, mk));
        mj = table[slot];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= 55; ++i) table[i] = Lifted(Subtract(table[i], table[1 + (i + 30) % 55]));
    }
}

int64_t SubtractiveRandom::Below(int64_t max) {
    p = p % 55 + 1;
    q = q % 55 + 1;
    const int32_t difference = Subtract(table[p], table[q]);
    // An entry equal to MBIG would make the fraction 1 and the result `max` itself.
    table[p] = difference == MBIG ? MBIG - 1 : Lifted(difference);
    return static_cast<int64_t>(table[p] * (1.0 / MBIG) * static_cast<double>(max));
}

RandomGenerator::RandomGenerator(std::span<const int> probs, std::optional<int> seed)
    : random(seed ? *seed : static_cast<int32_t>(Random::Bits())), weights(Usable(probs)) {}

int RandomGenerator::NextValue() {
    if (preloaded.empty()) return weights.Draw([this](int64_t max) { return random.Below(max); });
    const int value = preloaded.front();
    preloaded.pop_front();
    return value;
}

}  // namespace Vorn
