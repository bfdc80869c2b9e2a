#pragma once

#include "protocol/state/battle.h"

namespace Vorn {

// One record for each deck slot of both sides. Counting for a slot that has none does nothing.
class BattleStat {
public:
    using Stats = std::vector<Ref<UnitStat>>;

    void AddUnit(UnitSide side, int id);
    Ref<UnitStat> GetUnitStat(UnitSide side, int idx) const;

    void Spawn(UnitSide side, int idx) { Count(side, idx, &UnitStat::Spawns, 1); }
    void Kill(UnitSide side, int idx) { Count(side, idx, &UnitStat::Kills, 1); }
    void Death(UnitSide side, int idx) { Count(side, idx, &UnitStat::Deaths, 1); }
    void Assist(UnitSide /*side*/, int /*idx*/) {}  // The report has no place for assists.
    void DamageDealt(UnitSide side, int idx, int damage) { Count(side, idx, &UnitStat::DamageDealt, damage); }
    void HealingDone(UnitSide side, int idx, int heal) { Count(side, idx, &UnitStat::HealDone, heal); }
    void DamageTaken(UnitSide side, int idx, int damage) { Count(side, idx, &UnitStat::DamageTaken, damage); }

    // Merges both sides into UnitStats, the busiest unit first.
    void Calculate();

    const Stats& PlayerStats() const { return playerStats; }
    const Stats& OpponentStats() const { return opponentStats; }
    const Stats& UnitStats() const { return unitStats; }

private:
    void Count(UnitSide side, int idx, int UnitStat::*counter, int amount);

    Stats playerStats;
    Stats opponentStats;
    Stats unitStats;
};

}  // namespace Vorn
