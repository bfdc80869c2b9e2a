/*
 * Builds a table of equally tall columns, one for each index, in which a second index fills up
 * what a light one leaves free.
 */
#include "frame/alias_table.h"

#include <algorithm>
#include <stdexcept>

namespace Vorn {
namespace {

int TakeLast(std::vector<int>& indices) {
    const int last = indices.back();
    indices.pop_back();
    return last;
}

}  // namespace

AliasTable::AliasTable(std::span<const int> probs) : n(static_cast<int>(probs.size())) {
    for (const int weight : probs) {
        if (weight < 0) throw std::invalid_argument("probs contains a negative probability.");
        total += weight;
    }
    // Equal weights, and an empty list too, need no columns.
    even = std::ranges::adjacent_find(probs, std::not_equal_to{}) == probs.end();
    if (even) return;

    // A column that is never paired keeps all of itself.
    prob.assign(n, total);
    alias.assign(n, 0);
    std::vector<int64_t> scaled;
    std::vector<int> small, large;
    const auto file = [&](int index) { (scaled[index] < total ? small : large).push_back(index); };
    for (int i = 0; i < n; ++i) {
        // Weights 1 and 3 have total 4 and scale to 2 and 6. Column 0 keeps 2 and takes alias 1,
        // which drops to 4, a full column. Index 0 is then drawn with chance 1/2 * 2/4 = 1/4.
        scaled.push_back(int64_t{probs[i]} * n);
        file(i);
    }
    while (!small.empty() && !large.empty()) {
        const int lesser = TakeLast(small);
        const int greater = TakeLast(large);
        prob[lesser] = scaled[lesser];
        alias[lesser] = greater;
        scaled[greater] += scaled[lesser] - total;
        file(greater);
    }
}

}  // namespace Vorn
