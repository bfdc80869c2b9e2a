/*
 * Builds towers from table rows and answers the requests that buy, upgrade and evolve them. An
 * owned attribute stores only its group and level, and RowOf finds the price and the next step
 * from these each time. The handlers check and pay before they change a tower, so a refusal leaves
 * it as it was.
 */
#include "server/rules/towers.h"

#include "server/rules/wallet.h"

namespace Vorn::Server {
namespace {

const TowerAttribData& RowOf(const Tables& tables, const TowerAttribInfo& attribute) {
    const TowerAttribData* row = tables.Attribute(attribute.Group, attribute.Level);
    Require(row != nullptr, "NOT_FOUND");
    return *row;
}

}  // namespace

TowerInfo BuildTower(const TowerData& row, int level) {
    TowerInfo tower{.TowerId = row.Id, .Group = row.Group};
    for (int group : row.AttribGroups) {
        // Group 0 is an empty place and is skipped: groups 11, 0, 12 give two attributes, and an
        // upgrade request names group 12 as index 2.
        if (group != 0) tower.Attribs.push_back(TowerAttribInfo{group, level});
    }
    return tower;
}

int HitPoints(const Tables& tables, const TowerInfo& tower) {
    for (const auto& attribute : tower.Attribs) {
        const TowerAttribData& row = RowOf(tables, *attribute);
        if (row.TowerAttribType == TowerAttribType::Hp) return static_cast<int>(row.Value);
    }
    return 0;
}

TowerInfo& AddTower(Player& player, int towerId) {
    TowerInfo tower = BuildTower(ById(player.tables.TowerData, towerId), 1);
    // Matched by group rather than id, so a tower that has evolved still counts as owned. A
    // sequence number is drawn only for a new one.
    if (TowerInfo* owned = Find(player.state.TowerInfo, &TowerInfo::Group, tower.Group)) return *owned;
    tower.Seq = player.NextSeq();
    tower.Uid = player.Uid();
    return *player.state.TowerInfo.emplace_back(std::move(tower));
}

TowerUpgradeRes Answer(Player& player, const TowerUpgradeReq& request) {
    TowerInfo& tower = Owned(player.state.TowerInfo, request.Seq);
    Require(request.AttributeIdx >= 1 && request.AttributeIdx <= std::ssize(tower.Attribs), "NOT_FOUND");
    TowerAttribInfo& attribute = *tower.Attribs[request.AttributeIdx - 1];
    const TowerAttribData& row = RowOf(player.tables, attribute);
    Require(row.NextId > 0, "MAX_LEVEL");
    Pay(player, *row.ReqPrice, request.WithCash);
    attribute.Level = ById(player.tables.TowerAttribData, row.NextId).Level;
    return {};
}

TowerEvolveRes Answer(Player& player, const TowerEvolveReq& request) {
    TowerInfo& tower = Owned(player.state.TowerInfo, request.Seq);
    const TowerData& row = ById(player.tables.TowerData, tower.TowerId);
    Require(row.NextId > 0, "MAX_LEVEL");
    // Each attribute must have reached a row with no next one. The evolved tower starts again with
    // its attributes at level 1.
    for (const auto& attribute : tower.Attribs) Require(RowOf(player.tables, *attribute).NextId <= 0, "NOT_READY");
    Pay(player, *row.EvolvePrice, request.WithCash);
    tower.TowerId = row.NextId;
    tower.Attribs = BuildTower(ById(player.tables.TowerData, row.NextId), 1).Attribs;
    return {};
}

TowerBuyRes Answer(Player& player, const TowerBuyReq& request) {
    const TowerData& row = ById(player.tables.TowerData, request.TowerId);
    Require(row.IsUsable && row.Order == 1, "NOT_FOR_SALE");
    // AddTower would return an owned group unchanged, so without this check the player would pay
    // for nothing.
    Require(!Find(player.state.TowerInfo, &TowerInfo::Group, row.Group), "ALREADY_OWNED");
    Require(player.User().LeagueId >= row.LeagueLimit, "LOCKED");
    Pay(player, *row.BuyPrice, request.WithCash);
    AddTower(player, row.Id);
    return {};
}

}  // namespace Vorn::Server
