/*
 * Moves quests from Processing through Completed to Finished, both the lasting achievements and
 * those inside the account's one mission. SettleQuests sets achievements to absolute figures from
 * Progress, while Tally adds deeds to the mission's quests as they happen. Once all of a mission's
 * quests are claimed, its own reward can be claimed too, which starts the wait for the next
 * mission. SettleQuests must have run for an account before Tally or the mission requests, since
 * it creates the record that MissionOf demands.
 */
#include "server/rules/quests.h"

#include "server/rules/adverts.h"
#include "server/rules/wallet.h"

namespace Vorn::Server {
namespace {

using Status = QuestInfo::QuestStatus;
using MissionStatus = MissionInfo::MissionStatus;

// How far the account has ever come: read from its state where that tells, else from the deeds counted.
int Progress(Player& player, FinishCond condition) {
    const UserInfo& user = player.User();
    switch (condition) {
        case FinishCond::WinTotal: return user.TotalWin;
        case FinishCond::WinStraight: return user.StraightWin;
        case FinishCond::WinTotalByBlitz: return user.TotalBlitzWin;
        case FinishCond::LeagueRecord: return user.LeagueRecord;
        case FinishCond::TrophyRecord: return user.TrophyRecord;
        case FinishCond::UserLevel: return user.Level;
        case FinishCond::UnitUpTotal: return user.UnitUpgradeCount;
        case FinishCond::UnitHaveAll: return std::ssize(player.state.UnitInfo);
        case FinishCond::AdventureClear: return user.AdventureWin;
        case FinishCond::OpenCrown: return user.CrownOpenCount;
        case FinishCond::OpenRainbow: return user.RainbowOpenCount;
        default: return player.ledger.tallies[condition];
    }
}

// A quest that follows another is never open here; claiming its forerunner brings it in. The
// league is judged by the record, so dropping a league closes nothing.
bool IsOpen(const Player& player, const QuestData& row) {
    if (!row.Active || row.StartCond == StartCond::QuestId) return false;
    return (row.StartCond == StartCond::League ? player.User().LeagueRecord : player.User().Level) >= row.StartAmount;
}

QuestInfo Begin(Player& player, const QuestData& row) {
    return {player.NextSeq(), player.Uid(), row.Group, row.Id, Status::Processing};
}

const QuestData& RowOf(const Player& player, const QuestInfo& quest) {
    return ById(player.tables.QuestData, quest.QuestID);
}

// The amount is the new total, not a step, and is stored no higher than the goal: 12 towards a
// goal of 10 is kept as 10 and completes the quest. Completed and claimed quests are left alone,
// so a later count cannot make them claimable again.
void Advance(const Player& player, QuestInfo& quest, int amount) {
    if (quest.Status != Status::Processing) return;
    int goal = RowOf(player, quest).FinishAmount;
    quest.ConditionAmount = std::min(amount, goal);
    if (amount >= goal) quest.Status = Status::Completed;
}

RewardInfo Claim(Player& player, QuestInfo& quest) {
    Require(quest.Status != Status::Finished, "ALREADY_CLAIMED");
    Require(quest.Status == Status::Completed, "NOT_READY");
    quest.Status = Status::Finished;
    return GrantSet(player, RowOf(player, quest).RewardId);
}

// An account has one mission record, which each new mission takes over.
MissionInfo& MissionOf(Player& player) {
    return Owned(player.state.MissionInfo, player.User().MissionSeq);
}

// In random order.
std::vector<const QuestData*> UnusedMissionQuests(Player& player) {
    // Quests that the mission holds count as used whatever their status, so a new one cannot
    // repeat them.
    auto rows = Where(player.tables.QuestData, [&](const QuestData& row) {
        bool used = Find(MissionOf(player).QuestInfo, &QuestInfo::QuestID, row.Id);
        return row.Type == QuestType::Mission && IsOpen(player, row) && !used;
    });
    player.chance.Shuffle(rows);
    return rows;
}

void StartMission(Player& player) {
    MissionInfo& mission = MissionOf(player);
    // The record keeps its number, by which User().MissionSeq finds it. The rest starts afresh.
    mission = {mission.Seq, player.Uid(), player.Constants().CurrentMissionID, 0, MissionStatus::Processing};
    for (const QuestData* row : UnusedMissionQuests(player)) {
        if (mission.QuestInfo.size() < MissionInfo::QUEST_COUNT) mission.QuestInfo.push_back(Begin(player, *row));
    }
}

void SettleMission(Player& player) {
    // The first record is made as finished, the one status from which the check below starts a
    // mission.
    if (player.state.MissionInfo.empty()) {
        player.User().MissionSeq = player.NextSeq();
        player.state.MissionInfo.push_back(
            MissionInfo{.Seq = player.User().MissionSeq, .Status = MissionStatus::Finished});
    }
    const MissionInfo& mission = MissionOf(player);
    if (mission.Status == MissionStatus::Finished && player.Reached(mission.MissionCoolTime)) StartMission(player);
}

RewardInfo ClaimMission(Player& player, MissionInfo& mission) {
    Require(mission.Status != MissionStatus::Finished, "ALREADY_CLAIMED");
    Require(mission.Status == MissionStatus::Completed, "NOT_READY");
    const MissionData& row = ById(player.tables.MissionData, mission.MissionId);
    mission.Status = MissionStatus::Finished;
    // The wait runs from the claim, not from the mission's start: with an Interval of 3600, a
    // claim at 1000 lets the next begin at 4600, less the grace second.
    mission.MissionCoolTime = player.now + row.Interval;
    return GrantSet(player, row.RewardID);
}

}  // namespace

void Tally(Player& player, FinishCond deed, int count) {
    player.ledger.tallies[deed] += count;
    // Mission quests count on from their own amount, so only deeds since they began matter: 2 of 5
    // and a count of 1 give 3. Achievements see the tally at the next SettleQuests.
    for (const auto& quest : MissionOf(player).QuestInfo) {
        if (RowOf(player, *quest).FinishCond == deed) Advance(player, *quest, quest->ConditionAmount + count);
    }
}

void SettleQuests(Player& player) {
    auto& quests = player.state.QuestInfo;
    for (const auto& row : player.tables.QuestData) {
        if (row->Type == QuestType::Mission || !IsOpen(player, *row)) continue;
        // One record per group is enough, because a follower takes over its forerunner's record
        // and keeps the group. A finished chain is thus not opened again.
        if (!Find(quests, &QuestInfo::QuestGroup, row->Group)) quests.push_back(Begin(player, *row));
    }
    for (const auto& quest : quests) Advance(player, *quest, Progress(player, RowOf(player, *quest).FinishCond));
    SettleMission(player);
}

void CompleteMission(Player& player) {
    // A new mission starts here without regard to the wait. Its quests only become completed;
    // their rewards are still to be claimed.
    if (MissionOf(player).Status == MissionStatus::Finished) StartMission(player);
    for (const auto& quest : MissionOf(player).QuestInfo) Advance(player, *quest, RowOf(player, *quest).FinishAmount);
}

QuestRewardRes Answer(Player& player, const QuestRewardReq& request) {
    QuestInfo& quest = Owned(player.state.QuestInfo, request.Seq);
    // This comes before the record is overwritten, while it still names the quest whose reward is
    // due.
    RewardInfo reward = Claim(player, quest);
    // The quest that follows takes over the record, and with it the place in the list.
    auto next = Where(player.tables.QuestData, [&](const QuestData& row) {
        return row.Active && row.StartCond == StartCond::QuestId && row.StartAmount == quest.QuestID;
    });
    if (!next.empty()) quest = {quest.Seq, quest.Uid, quest.QuestGroup, next.front()->Id, Status::Processing};
    return {reward};
}

MissionRewardRes Answer(Player& player, const MissionRewardReq& request) {
    MissionInfo& mission = Owned(player.state.MissionInfo, request.Seq);
    if (request.Type == MissionRewardReq::MissionRewardType::All) return {ClaimMission(player, mission)};
    Ref<QuestInfo> quest = mission.QuestInfo.ValueAt(request.Index);
    Require(quest != nullptr, "NOT_FOUND");
    RewardInfo reward = Claim(player, *quest);
    if (std::ranges::all_of(mission.QuestInfo, [](const auto& each) { return each->Status == Status::Finished; })) {
        mission.Status = MissionStatus::Completed;
    }
    return {reward};
}

MissionReplaceRes Answer(Player& player, const MissionReplaceReq& request) {
    MissionInfo& mission = MissionOf(player);
    Require(Find(mission.QuestInfo, &QuestInfo::Status, Status::Processing), "NOTHING_TO_REPLACE");
    SpendAdvert(player, request.KeyPayload);
    for (const auto& quest : mission.QuestInfo) {
        if (quest->Status != Status::Processing) continue;
        // Drawn anew for each quest, because every replacement changes what the mission holds.
        // With nothing unused, the quest stays.
        auto unused = UnusedMissionQuests(player);
        if (!unused.empty()) *quest = Begin(player, *unused.front());
    }
    return {};
}

}  // namespace Vorn::Server
