/*
 * Writes the statistics of single units into their widgets, for the deck panel as well as the
 * report. Both go through BattleUnitResultWidget::Initialize; the report's list calls it whenever
 * a cell is requested.
 */
#include "battle/result/unit_results.h"

#include "battle/look/fighter_looks.h"

namespace Vorn {

void BattleUnitResultWidget::Initialize(int rank, int unitId, const UnitStat& stat) {
    if (flagIcon) flagIcon->color = TeamColor(stat.UnitSide);
    if (rankTmt) rankTmt->SetText(rank > 0 ? std::to_string(rank) : "");
    // A reused card would keep its last unit for an id that the tables lack.
    unitDataWidget->SetUnitID(0);
    unitDataWidget->SetUnitID(unitId);
    spawnTmt->SetText(fmt::format("x{}", stat.Spawns));
    kadTmt->SetText(fmt::format("{}/{}", stat.Kills, stat.Deaths));
    // A unit that healed gets a second, coloured line: 120 dealt and 30 healed read 120 with (30)
    // below.
    damageDealtTmt->SetText(stat.HealDone > 0 ? fmt::format("{}<#4BD674>\n({})", stat.DamageDealt, stat.HealDone)
                                              : std::to_string(stat.DamageDealt));
    damageTakenTmt->SetNumber(stat.DamageTaken);
}

void BattleDeckResultWidget::Initialize(const Battle& battle) {
    const auto& units = battle.PlayerBattleDeck().BattleUnits();
    const auto& stats = battle.Stat().PlayerStats();
    // Widgets, units and statistics are matched by slot, and the shortest of the three ends the
    // loop.
    for (size_t i = 0; i < std::min({battleUnitResults.size(), units.size(), stats.size()}); ++i)
        battleUnitResults[i]->Initialize(0, units[i].UnitID(), *stats[i]);
}

void BattleUnitResultList::Setup(const BattleStat& stat) {
    // Stored before the list gets its source, because the cell count and the cells are answered
    // from it.
    battleUnitStats = stat.UnitStats();
    scroller->SetSource(this);
}

CellView& BattleUnitResultList::GetCellView(RecyclingList& list, int dataIndex) {
    auto& cell = list.GetCell<BattleUnitResultCellView>(cellViewTemplate);
    const UnitStat& stat = *battleUnitStats.at(dataIndex);
    // Ranks count from one, so the first row shows 1.
    cell.battleUnitResultWidget->Initialize(dataIndex + 1, stat.UnitId, stat);
    return cell;
}

}  // namespace Vorn
