/*
 * Rolls what a chest holds: gold, an optional extra, fixed bonuses and cards. RollCounts settles
 * how many cards each rarity gets, and DealCards spreads each number over units taken from
 * UnitsOfStar.
 */
#include "server/rules/chest_contents.h"

#include <array>
#include <numeric>

namespace Vorn::Server {
namespace {

// The number of cards of each rarity, one star first.
using CardCounts = std::array<int, 5>;

CardCounts RollCounts(Chance& chance, const TreasureData& chest) {
    // Star5 may be a fraction: 1.25 means one legend and a 25% chance of a second.
    int legends = static_cast<int>(chest.Star5);
    if (chance.Rolls(chest.Star5 - legends)) ++legends;
    CardCounts counts{0, chest.Star2, chest.Star3, chest.Star4, legends};
    // One-star cards fill the chest up to TotalUnit. They are still 0 in the sum, and stay at 0 if
    // the rarer cards already exceed the total.
    counts[0] = std::max(0, chest.TotalUnit - std::reduce(counts.begin(), counts.end()));
    return counts;
}

void DealCards(Player& player, const TreasureData& chest, int star, int count, int kinds, Resources& contents) {
    std::vector<const UnitData*> units = UnitsOfStar(player, star);
    player.chance.Shuffle(units);
    // Moves the fixed unit to the front, so that the cut below cannot drop it.
    std::ranges::stable_partition(units, [&](const UnitData* unit) { return unit->Group == chest.TutorialFixedUnit; });
    units.resize(std::min<size_t>(units.size(), std::min(kinds, count)));
    for (int left = std::ssize(units); const UnitData* unit : units) {
        // The upper bound leaves at least one card for each later kind, and the last kind takes
        // the rest. With 10 cards in 3 kinds, the first gets 1 to 3; if it gets 2, the second gets
        // 1 to 4.
        int share = left == 1 ? count : player.chance.Between(1, count / left);
        contents.push_back(Resource{ResourceType::Unit, unit->Group, share});
        count -= share;
        --left;
    }
}

}  // namespace

Resources RollContents(Player& player, const TreasureData& chest) {
    Chance& chance = player.chance;
    Resources contents{Resource::WithAmount(ResourceType::Money, chance.Between(chest.MoneyMin, chest.MoneyMax))};
    if (chest.AdditionMax > 0) {
        contents.push_back(
            Resource::WithAmount(chest.AdditionType, chance.Between(chest.AdditionMin, chest.AdditionMax)));
    }
    contents.insert(contents.end(), chest.Bonus.begin(), chest.Bonus.end());

    // Each rarity is one kind of card, and the commonest takes the kinds that are left over.
    CardCounts counts = RollCounts(chance, chest);
    // With MaxCardKinds at 4 and cards of two rarer kinds, one-star cards may come in 2 kinds.
    int rareKinds = std::count_if(counts.begin() + 1, counts.end(), [](int count) { return count > 0; });
    for (int star = 1; int count : counts) {
        int kinds = star == 1 ? std::max(1, chest.MaxCardKinds - rareKinds) : 1;
        if (count > 0) DealCards(player, chest, star, count, kinds, contents);
        ++star;
    }
    return contents;
}

std::vector<const UnitData*> UnitsOfStar(const Player& player, int star) {
    auto all = Where(player.tables.UnitData, [&](const UnitData& row) { return row.Level == 1 && row.Star == star; });
    auto reached = all;
    // Goes by LeagueRecord, not by the current LeagueId.
    std::erase_if(reached, [&](const UnitData* row) { return row->LeagueId > player.User().LeagueRecord; });
    return reached.empty() ? all : reached;
}

}  // namespace Vorn::Server
