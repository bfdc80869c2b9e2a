#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Vorn {

// Draws an index with the chance weight / total in constant time, by the alias method over whole numbers.
// The order of the pairing is fixed: recorded games rely on a seed giving the same draws everywhere.
struct AliasTable {
    // Throws for a negative weight.
    explicit AliasTable(std::span<const int> probs);

    // `below(max)` gives a uniform number in [0, max). It is asked once when the weights are equal, else twice.
    template <class Below>
    int Draw(Below&& below) const {
        const auto column = static_cast<int>(below(int64_t{n}));
        return even || below(total) < prob[column] ? column : alias[column];
    }

    std::vector<int64_t> prob;
    std::vector<int> alias;
    int64_t total = 0;
    int n = 0;
    bool even = false;
};

}  // namespace Vorn
