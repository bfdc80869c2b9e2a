#pragma once

#include "server/rules/wallet.h"

namespace Vorn::Server {

// What all kinds of match share.

// Replaces any match that was never reported.
void BeginMatch(Player& player, Match match, const TowerInfo& enemyTower);
// A match against the record, which is handed back with its guid and map.
BattleInfo BeginMatch(Player& player, Match::Kind kind, BattleInfo enemy, bool blitz);

// Ends the match under way and decides it by the crowns that each tower lost. Any other report is refused.
BattleResultInfo EndMatch(Player& player, Match::Kind kind, std::string_view id, const Ref<BattleReportInfo>& report);

// The gold that a league or a stage pays for the result.
template <class Row>
Resource Payout(const Row& row, const BattleResultInfo& result) {
    bool won = result.BattleResult == BattleResult::Win;
    Resource gold = won                                         ? *row.WinReward
                    : result.BattleResult == BattleResult::Draw ? *row.DrawReward
                                                                : *row.LoseReward;
    gold.Amount += row.PerCrownReward->Amount * result.PlayerScore;
    if (result.PlayerScore == Match::CROWNS) gold.Amount += row.AllCrownReward->Amount;
    return gold;
}

Resource ExpFor(const BattleResultInfo& result);

// Gathers what a match brings: for the result window, and for the lobby, where it flies to the counters.
class Spoils {
public:
    explicit Spoils(Player& player) : player(player), firstDisplay(player.state.DisplayInfo.size()) {}

    void Add(const Resource& item);
    // For what the result window shows elsewhere.
    void AddUnlisted(const Resource& item);
    void AddCollected(ResourceType type, ChestInfo& chest, int amount);
    // The slot that took it, or null.
    TreasureInfo* AddChest(int treasureId);
    RewardInfo Finish();

private:
    Player& player;
    size_t firstDisplay;
    RewardInfo listed{.Type = RewardType::Default};
    RewardInfo flown{.Type = RewardType::Default};
};

}  // namespace Vorn::Server
