/*
 * Leads the player through tutorial stages and through adventures, whose stages are revealed one
 * at a time. A start request checks access and begins a match, and the end request settles that
 * match, pays the spoils and, on a win, records the stage and reveals the next. Stage rewards are
 * claimed separately; when all of an adventure's are claimed it unlocks, and from then on it can
 * be explored again and again, with a wait that keys can shorten. SettleAdventures must have
 * created the records before regular stages can be played.
 */
#include "server/rules/stages.h"

#include "server/rules/match.h"
#include "server/rules/quests.h"
#include "server/rules/towers.h"

namespace Vorn::Server {
namespace {

using Status = AdventureInfo::AdventureStatus;

const AdventureData& RowOf(const Player& player, const AdventureInfo& adventure) {
    return ById(player.tables.AdventureData, adventure.AdventureId);
}

void RevealNextStage(Player& player, AdventureInfo& adventure) {
    // The number of stages revealed so far is the index of the next: after two, StageIds[2]
    // follows. A 0 means that none is left.
    int stageId = RowOf(player, adventure).StageIds.ValueAt(std::ssize(adventure.StageInfo));
    if (stageId == 0) return;
    adventure.StageInfo.push_back(StageInfo{.Seq = player.NextSeq(), .Uid = player.Uid(), .StageID = stageId});
}

// The adventure in which the player has reached the stage.
AdventureInfo& AdventureOf(Player& player, int stageId) {
    for (const auto& adventure : player.state.AdventureInfo) {
        if (Find(adventure->StageInfo, &StageInfo::StageID, stageId)) return *adventure;
    }
    throw Refusal("LOCKED");
}

void RequireOpen(Player& player, const StageData& stage) {
    const UserInfo& user = player.User();
    if (stage.Type == StageData::StageType::Tutorial) {
        // The first tutorial stage stays open for good; of the others only the one the player has
        // come to.
        return Require(stage.Id == user.TutorialStageId || stage.Order == 1, "LOCKED");
    }
    const AdventureInfo& adventure = AdventureOf(player, stage.Id);
    // The stricter limit counts: 3 for all adventures and 5 for this one ask for level 5.
    int level = std::max(player.Constants().AdventureLimitLevel, RowOf(player, adventure).LimitLevel);
    Require(user.TutorialStageId <= 0 && user.Level >= level, "LOCKED");
    // A stage can be won once. Its flags are the mark of that, and ClaimStage asks for the same
    // mark.
    Require(Need(adventure.StageInfo, &StageInfo::StageID, stage.Id).FlagRecord == 0, "ALREADY_CLEARED");
}

void PassTutorial(Player& player, const StageData& stage, Spoils& spoils) {
    // A NextId of 0 ends the tutorial, which is also what RequireOpen waits for before it lets the
    // player into an adventure.
    player.User().TutorialStageId = stage.NextId;
    if (stage.NextId == 0) Tally(player, FinishCond::TutorialClear);
    for (const auto& item : ById(player.tables.RewardData, stage.RewardIds.front()).Rewards) {
        // Chests need a slot of their own and may get none, so they do not go in with the other
        // spoils.
        if (item->Type != ResourceType::Treasure) {
            spoils.Add(*item);
        } else if (TreasureInfo* slot = spoils.AddChest(item->Id); slot && stage.Order == 1) {
            // The lobby's guide points at the first chest only when it can be opened at once.
            slot->Status = TreasureInfo::TreasureStatus::Unlocked;
            slot->UnLockLeft = 0;
            player.User().Guide = GuideType::ChestOpen;
        }
    }
}

RewardInfo ClaimStage(Player& player, AdventureInfo& adventure, int stageId) {
    StageInfo& stage = Need(adventure.StageInfo, &StageInfo::StageID, stageId, "LOCKED");
    Require(stage.FlagRecord > 0, "NOT_READY");
    Require(!std::exchange(stage.StageReward, true), "ALREADY_CLAIMED");
    // Current counts claimed rewards, not wins. With a Total of 5, the fifth claim unlocks the
    // adventure, and as no stage is claimed twice this happens once.
    if (++adventure.Current == adventure.Total) adventure.Status = Status::Unlocked;
    return GrantSet(player, ById(player.tables.StageData, stageId).RewardIds.front());
}

RewardInfo Explore(Player& player, AdventureInfo& adventure, bool withCash) {
    Require(adventure.Status != Status::Locked, "NOT_READY");
    // Keys pay for the rest of the wait: 600 s left at 300 s per key cost 2. Once the time has
    // passed, the price is 0.
    int keys = RoundedUp(player.SecondsUntil(adventure.CoolTime), player.Constants().AdventureSecPerKey);
    Pay(player, Resource::WithAmount(ResourceType::Key, keys), withCash);
    const AdventureData& row = RowOf(player, adventure);
    // Each exploration starts the next wait, which SettleAdventures ends.
    adventure.Status = Status::Unlocking;
    adventure.CoolTime = player.now + row.CoolTime;
    return GrantSet(player, row.RewardId);
}

}  // namespace

void SettleAdventures(Player& player) {
    auto& adventures = player.state.AdventureInfo;
    for (const auto& row : player.tables.AdventureData) {
        // Existing records are left as they are, so progress survives and only adventures new to
        // the account are added.
        if (Find(adventures, &AdventureInfo::AdventureId, row->Id)) continue;
        adventures.push_back(AdventureInfo{.Seq = player.NextSeq(),
                                           .Uid = player.Uid(),
                                           .AdventureId = row->Id,
                                           .Status = Status::Locked,
                                           .GroupRewardId = row->RewardId,
                                           .Total = static_cast<int>(row->StageIds.size()),
                                           .Type = row->Type});
        // With no stage revealed yet, this opens the first one.
        RevealNextStage(player, *adventures.back());
    }
    for (const auto& adventure : adventures) {
        if (adventure->Status != Status::Unlocking || !player.Reached(adventure->CoolTime)) continue;
        adventure->Status = Status::Unlocked;
        adventure->CoolTime = 0;
    }
}

// To be called once per stage, since each call reveals another and raises the count of wins. The
// flags are what later lets the reward be claimed.
void ClearStage(Player& player, AdventureInfo& adventure, StageInfo& stage, int flags) {
    stage.FlagRecord = std::min(flags, player.Constants().FlagPerStage);
    ++player.User().AdventureWin;
    RevealNextStage(player, adventure);
}

AdventureStartRes Answer(Player& player, const AdventureStartReq& request) {
    const StageData& stage = ById(player.tables.StageData, request.StageId);
    RequireOpen(player, stage);
    TowerInfo tower = BuildTower(ById(player.tables.TowerData, stage.TowerId), stage.TowerLevel);
    // The stage's id goes into the match, and the end request has to name the same one to
    // EndMatch.
    BeginMatch(player, {.kind = Match::Kind::Stage, .id = std::to_string(stage.Id)}, tower);
    return {};
}

AdventureEndRes Answer(Player& player, const AdventureEndReq& request) {
    auto result = EndMatch(player, Match::Kind::Stage, std::to_string(request.StageId), request.BattleReport);
    const StageData& stage = ById(player.tables.StageData, request.StageId);
    bool won = result.BattleResult == BattleResult::Win;
    Spoils spoils(player);
    spoils.Add(Payout(stage, result));
    spoils.Add(ExpFor(result));
    // The first stage can be replayed, but only a win in the stage the player has come to moves
    // the tutorial on and brings its rewards.
    if (won && stage.Id == player.User().TutorialStageId) PassTutorial(player, stage, spoils);
    // Tutorial stages belong to no adventure record, so AdventureOf would refuse them. For the
    // others the daily count includes lost matches.
    if (stage.Type != StageData::StageType::Tutorial) {
        Tally(player, FinishCond::DailyStartAdventure);
        AdventureInfo& adventure = AdventureOf(player, stage.Id);
        StageInfo& record = Need(adventure.StageInfo, &StageInfo::StageID, stage.Id);
        if (won) ClearStage(player, adventure, record, result.PlayerScore);
    }
    return {result, spoils.Finish()};
}

AdventureRewardRes Answer(Player& player, const AdventureRewardReq& request) {
    AdventureInfo& adventure = Owned(player.state.AdventureInfo, request.AdventureSeq);
    // Main claims the reward of one stage, Sub explores the unlocked adventure.
    if (request.Type == AdventureRewardReq::AdventureRewardType::Main) {
        return {ClaimStage(player, adventure, request.StageId)};
    }
    Require(request.Type == AdventureRewardReq::AdventureRewardType::Sub, "NOT_FOUND");
    return {Explore(player, adventure, request.WithCash)};
}

}  // namespace Vorn::Server
