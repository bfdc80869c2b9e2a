/*
 * Runs the crown and rainbow chests, which fill up as the player collects. A chest rests in
 * Waiting, then SettleChest picks its contents and sets it to Processing, Collect fills it until
 * it is Completed, and Open grants it and starts the next rest. SettleCollectingChests must have
 * run before the others, since it creates both records.
 */
#include "server/rules/collecting_chests.h"

#include "server/rules/boosters.h"
#include "server/rules/quests.h"
#include "server/rules/wallet.h"

namespace Vorn::Server {
namespace {

using Status = ChestInfo::ChestStatus;

// Takes the row with the highest league that the player's current one reaches: with rows for
// leagues 1, 3 and 5, a player in league 4 gets the one for 3.
int ChestOfLeague(const Player& player, TreasureGroup group) {
    auto rows = Where(player.tables.TreasureData, [&](const TreasureData& row) {
        return row.TreasureGroup == group && row.LeagueId <= player.User().LeagueId;
    });
    Require(!rows.empty(), "NOT_FOUND");
    return std::ranges::max(rows, {}, &TreasureData::LeagueId)->Id;
}

void SettleChest(Player& player, Ref<ChestInfo>& chest, TreasureGroup group) {
    if (!chest) chest = ChestInfo{.Seq = player.NextSeq(), .Uid = player.Uid(), .Status = Status::Waiting};
    if (chest->Status != Status::Waiting || !player.Reached(chest->UnLockLeft)) return;
    chest->Status = Status::Processing;
    chest->UnLockLeft = 0;
    // Chosen when the rest ends and kept until the chest is opened, so a change of league in
    // between does not alter it.
    chest->TreasureId = ChestOfLeague(player, group);
}

RewardInfo Open(Player& player, ChestInfo& chest, BoosterType booster, int restSeconds) {
    Require(chest.Status == Status::Completed, "NOT_READY");
    chest.Status = Status::Waiting;
    chest.TakenAmount = 0;
    // A booster of the chest's type that is running now already shortens this rest.
    chest.UnLockLeft = EndOfWait(player, booster, restSeconds);
    ++chest.OpenRecord;
    Tally(player, FinishCond::OpenTreasure);
    Tally(player, FinishCond::DailyOpenTreasure);
    return Grant(player, Resource::WithId(ResourceType::Treasure, chest.TreasureId));
}

}  // namespace

void SettleCollectingChests(Player& player) {
    SettleChest(player, player.state.CrownInfo, TreasureGroup::Crown);
    SettleChest(player, player.state.RainbowInfo, TreasureGroup::Rainbow);
}

int Collect(Player& player, ChestInfo& chest, int amount) {
    if (chest.Status == Status::Waiting) return 0;
    int full = ById(player.tables.TreasureData, chest.TreasureId).OpenAmount;
    // The amount may be negative, and the total stays between 0 and full. With 8 of 10 collected,
    // 5 more adds 2, and a loss of 12 takes 8.
    int taken = std::max(-chest.TakenAmount, std::min(amount, full - chest.TakenAmount));
    chest.TakenAmount += taken;
    // A loss can also turn a completed chest back to Processing.
    chest.Status = chest.TakenAmount == full ? Status::Completed : Status::Processing;
    return taken;
}

ChestOpenRes Answer(Player& player, const ChestOpenReq& request) {
    if (request.Group == TreasureGroup::Crown) {
        ++player.User().CrownOpenCount;
        return {Open(player, *player.state.CrownInfo, BoosterType::Crown, player.Constants().CrownCoolTime)};
    }
    Require(request.Group == TreasureGroup::Rainbow, "NOT_FOUND");
    ++player.User().RainbowOpenCount;
    return {Open(player, *player.state.RainbowInfo, BoosterType::Rainbow, player.Constants().RainbowCoolTime)};
}

}  // namespace Vorn::Server
