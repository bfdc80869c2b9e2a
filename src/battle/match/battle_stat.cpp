/*
 * Keeps the combat counters of both decks and merges them into one ranked list. The list shares
 * its records with the side lists, so later counting shows in it too, but its order changes only
 * when Calculate runs again.
 */
#include "battle/match/battle_stat.h"

#include "engine/base/math.h"

namespace Vorn {

// The position in the list is the deck slot, so units must be added in deck order.
void BattleStat::AddUnit(UnitSide side, int id) {
    (side == UnitSide::Player ? playerStats : opponentStats).emplace_back(UnitStat{.UnitSide = side, .UnitId = id});
}

Ref<UnitStat> BattleStat::GetUnitStat(UnitSide side, int idx) const {
    if (side != UnitSide::Player && side != UnitSide::Opponent) return nullptr;
    const Stats& stats = side == UnitSide::Player ? playerStats : opponentStats;
    return idx >= 0 && idx < std::ssize(stats) ? stats[idx] : nullptr;
}

void BattleStat::Count(UnitSide side, int idx, int UnitStat::*counter, int amount) {
    if (const auto record = GetUnitStat(side, idx))
        (*record).*counter = TruncateToInt(static_cast<double>((*record).*counter) + amount);
}

void BattleStat::Calculate() {
    unitStats = playerStats;
    unitStats.insert(unitStats.end(), opponentStats.begin(), opponentStats.end());
    // Ranks by damage taken plus damage dealt plus healing, then kills, then spawns. Full ties
    // keep the player's units ahead of the opponent's. The 64-bit start keeps the sum from
    // overflowing.
    std::ranges::stable_sort(unitStats, std::greater{}, [](const Ref<UnitStat>& unit) {
        return std::tuple{int64_t{unit->DamageTaken} + unit->DamageDealt + unit->HealDone, unit->Kills, unit->Spawns};
    });
}

}  // namespace Vorn
