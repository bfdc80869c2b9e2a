/*
 * Sells boosters that make chest waits pass faster and works out when a boosted wait ends.
 * SettleBoosters keeps a record for each booster of the tables and resets those that have run out;
 * the other functions count on it having run. A purchase also shortens a wait of its type that is
 * already under way.
 */
#include "server/rules/boosters.h"

#include "server/rules/wallet.h"

namespace Vorn::Server {
namespace {

using Status = BoosterInfo::BoosterStatus;

// Looks at the status and not at the time, so a booster that has run out still counts until
// SettleBoosters resets it.
const BoosterData* Running(const Player& player, BoosterType type) {
    for (const auto& booster : player.state.BoosterInfo) {
        const BoosterData* row = Find(player.tables.BoosterData, &BoosterData::Id, booster->Id);
        if (row && row->Type == type && booster->Status == Status::Bought) return row;
    }
    return nullptr;
}

// The end of the wait under way that boosters of the type work on, or null.
double* WaitUnderWay(Player& player, BoosterType type) {
    if (type == BoosterType::Treasure) {
        auto* slot = Find(player.state.TreasureInfo, &TreasureInfo::Status, TreasureInfo::TreasureStatus::Unlocking);
        return slot ? &slot->UnLockLeft : nullptr;
    }
    // Both chests must exist here; SettleCollectingChests creates them.
    ChestInfo& chest = type == BoosterType::Crown ? *player.state.CrownInfo : *player.state.RainbowInfo;
    return chest.Status == ChestInfo::ChestStatus::Waiting ? &chest.UnLockLeft : nullptr;
}

}  // namespace

void SettleBoosters(Player& player) {
    auto& boosters = player.state.BoosterInfo;
    for (const auto& row : player.tables.BoosterData) {
        if (!Find(boosters, &BoosterInfo::Id, row->Id)) boosters.push_back(BoosterInfo{.Id = row->Id});
    }
    for (const auto& booster : boosters) {
        if (player.Reached(booster->LeftTime)) *booster = {.Id = booster->Id, .Status = Status::Buyable};
    }
}

// At a rate of 2 with 600 seconds of booster left, a wait of 2000 seconds has 1200 covered in 600
// and the other 800 at normal speed, so it ends after 1400. A wait of 1000 fits within the booster
// and ends after 500.
double EndOfWait(const Player& player, BoosterType type, double seconds) {
    const BoosterData* row = Running(player, type);
    if (!row) return player.now + seconds;
    double boosterLeft = ById(player.state.BoosterInfo, row->Id).LeftTime - player.now;
    double boosted = std::min(seconds, boosterLeft * row->IncSpeedRate);
    return player.now + boosted / row->IncSpeedRate + (seconds - boosted);
}

BoosterBuyRes Answer(Player& player, const BoosterBuyReq& request) {
    const BoosterData& row = ById(player.tables.BoosterData, request.Id);
    Require(!Running(player, row.Type), "ALREADY_OWNED");
    Pay(player, *row.Price);
    Need(player.state.BoosterInfo, &BoosterInfo::Id, row.Id) = {row.Id, Status::Bought, player.now + row.CoolTime};
    // The booster must be stored before this, since EndOfWait looks it up. No other booster of the
    // type was running, so what is left of the wait is still in unboosted seconds.
    if (double* end = WaitUnderWay(player, row.Type)) *end = EndOfWait(player, row.Type, *end - player.now);
    return {};
}

}  // namespace Vorn::Server
