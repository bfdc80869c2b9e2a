/*
 * Adds cards to units, spends them on upgrades and turns them back into resources. A unit's Amount
 * counts its unspent cards, while its UnitId names the table row of its current level. An upgrade
 * checks and pays before it takes cards, so a refusal costs none.
 */
#include "server/rules/units.h"

#include "server/rules/quests.h"
#include "server/rules/wallet.h"

namespace Vorn::Server {

UnitInfo& AddCards(Player& player, int group, int count) {
    auto& units = player.state.UnitInfo;
    if (!Find(units, &UnitInfo::Group, group)) {
        const UnitData* first = player.tables.FirstLevel(group);
        Require(first != nullptr, "NOT_FOUND");
        units.push_back(UnitInfo{.Seq = player.NextSeq(), .Uid = player.Uid(), .UnitId = first->Id, .Group = group});
    }
    UnitInfo& unit = Need(units, &UnitInfo::Group, group);
    unit.Amount += count;
    return unit;
}

UnitUpgradeRes Answer(Player& player, const UnitUpgradeReq& request) {
    UnitInfo& unit = Owned(player.state.UnitInfo, request.Seq);
    const UnitData& row = ById(player.tables.UnitData, unit.UnitId);
    Require(row.NextId > 0, "MAX_LEVEL");
    Require(unit.Amount >= row.ReqAmount, "NOT_ENOUGH_CARDS");
    Pay(player, *row.UpgradePrice, request.WithCash);
    unit.Amount -= row.ReqAmount;
    unit.UnitId = row.NextId;
    ++player.User().UnitUpgradeCount;
    Tally(player, FinishCond::DailyUnitUp);
    // The row is still that of the level just left, so the experience is the one listed there.
    Grant(player, Resource::WithAmount(ResourceType::Exp, row.Exp));
    return {};
}

UnitDegradeRes Answer(Player& player, const UnitDegradeReq& request) {
    UnitInfo& unit = Owned(player.state.UnitInfo, request.Seq);
    Require(unit.Amount > 0, "NOT_ENOUGH_CARDS");
    const UnitData& row = ById(player.tables.UnitData, unit.UnitId);
    // The cards are emptied as they are counted: 7 cards at 5 each grant 35 and leave 0. The unit
    // keeps its level.
    return {Grant(player, Times(*row.DegradePrice, std::exchange(unit.Amount, 0)))};
}

}  // namespace Vorn::Server
