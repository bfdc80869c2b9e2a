/*
 * Draws the random numbers of the game rules from one seeded engine, so the order of calls affects
 * later results.
 */
#pragma once

#include <algorithm>
#include <random>
#include <stdexcept>

namespace Vorn::Server {

class Chance {
public:
    explicit Chance(uint32_t seed) : engine(seed) {}

    // Both ends are included; if most is below least, the result is least.
    int Between(int least, int most) { return std::uniform_int_distribution(least, std::max(least, most))(engine); }
    bool Rolls(double probability) { return std::uniform_real_distribution()(engine) < probability; }
    void Shuffle(auto& items) { std::ranges::shuffle(items, engine); }

    // With weights 1, 3 and 6, a roll of 5 falls to 4, 1 and then -5, which picks the third. Zero
    // weights are never picked.
    template <class Item, class Weight>
    Item Pick(const std::vector<Item>& items, Weight weight) {
        int total = 0;
        for (const Item& item : items) total += std::invoke(weight, item);
        int roll = Between(1, total);
        for (const Item& item : items) {
            roll -= std::invoke(weight, item);
            if (roll <= 0) return item;
        }
        throw std::runtime_error("the tables offer nothing to draw from");
    }

    template <class Item>
    Item Pick(const std::vector<Item>& items) {
        return Pick(items, [](const Item&) { return 1; });
    }

private:
    std::mt19937 engine;
};

}  // namespace Vorn::Server
