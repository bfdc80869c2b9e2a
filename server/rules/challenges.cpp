/*
 * Runs the player's challenge, a single record that is reused from one challenge to the next. A
 * step goes from Processing to Completed with a win, and claiming its reward enters the next step
 * or finishes the run. Milestones unlock at set numbers of wins and are claimed separately.
 * SettleChallenge creates the record, and when time is up it mails the unclaimed rewards before
 * Start overwrites them.
 */
#include "server/rules/challenges.h"

#include "server/rules/mail.h"
#include "server/rules/match.h"
#include "server/rules/opponents.h"
#include "server/rules/quests.h"

namespace Vorn::Server {
namespace {

using Status = ChallengeInfo::ChallengeStatus;
using Milestone = ChallengeRewardInfo::ChallengeRewardStatus;

constexpr double CHALLENGE_SECONDS = 3 * 24 * 60 * 60;

// Null means there is no such step: either it lies past ChallengeMaxCount, even if the table goes
// on, or the table has no row for it.
const ChallengeMatchData* StepRow(const Player& player, int step) {
    if (step > player.Constants().ChallengeMaxCount) return nullptr;
    return Find(player.tables.ChallengeMatchData, &ChallengeMatchData::Step, step);
}

// Going past the last step sets Step to 0 and the status to Finished, which neither a match nor a
// step claim accepts.
void EnterStep(const Player& player, ChallengeInfo& run, int step) {
    const ChallengeMatchData* row = StepRow(player, step);
    run.Step = row ? step : 0;
    run.Status = row ? Status::Processing : Status::Finished;
    if (row) run.CurRewardId = row->RewardId;
}

void Start(Player& player, ChallengeInfo& run, const ChallengeData& row) {
    // The record keeps its Seq, so User().ChallengeSeq stays valid across challenges. Fields not
    // named here, such as the win and loss counts, go back to their defaults.
    run = {.Seq = run.Seq, .Uid = player.Uid(), .ChallengeId = row.Id, .EndLeftTime = player.now + CHALLENGE_SECONDS};
    for (int index = 0; const auto& milestone : row.Rewards) {
        run.SubReward.push_back(ChallengeRewardInfo{index++, Milestone::Locked, milestone->RewardId});
    }
    EnterStep(player, run, 1);
}

// Covers the reward of a step that was won but not claimed and the milestones that were unlocked
// but not opened. Locked and opened milestones give nothing.
void MailUnclaimed(Player& player, const ChallengeInfo& run) {
    auto mail = [&](int rewardId) { SendMail(player, "challenge", ById(player.tables.RewardData, rewardId).Rewards); };
    if (run.Status == Status::Completed) mail(run.CurRewardId);
    for (const auto& milestone : run.SubReward) {
        if (milestone->Status == Milestone::Unlocked) mail(milestone->RewardId);
    }
}

// Relies on consecutive ids: after the last one, or at a gap, it goes back to the first row of the
// table.
const ChallengeData& Following(const Tables& tables, int challengeId) {
    const ChallengeData* next = Find(tables.ChallengeData, &ChallengeData::Id, challengeId + 1);
    return next ? *next : *tables.ChallengeData.front();
}

RewardInfo ClaimMilestone(Player& player, ChallengeInfo& run, int index) {
    Ref<ChallengeRewardInfo> milestone = run.SubReward.ValueAt(index);
    Require(milestone->Status != Milestone::Opened, "ALREADY_CLAIMED");
    Require(milestone->Status == Milestone::Unlocked, "NOT_READY");
    milestone->Status = Milestone::Opened;
    return GrantSet(player, milestone->RewardId);
}

RewardInfo ClaimStep(Player& player, ChallengeInfo& run) {
    Require(run.Status == Status::Completed, "NOT_READY");
    // A finished challenge can no longer be opened, so no milestone may be left in it.
    Require(!Find(run.SubReward, &ChallengeRewardInfo::Status, Milestone::Unlocked), "NOT_READY");
    RewardInfo reward = GrantSet(player, run.CurRewardId);
    // Entering the next step takes the run out of Completed, so the same reward cannot be claimed
    // twice. It also replaces CurRewardId, which is why the reward is granted first.
    EnterStep(player, run, run.Step + 1);
    return reward;
}

}  // namespace

void SettleChallenge(Player& player) {
    auto& runs = player.state.ChallengeInfo;
    if (runs.empty()) {
        player.User().ChallengeSeq = player.NextSeq();
        runs.push_back(ChallengeInfo{.Seq = player.User().ChallengeSeq});
        Start(player, *runs.front(), ById(player.tables.ChallengeData, player.Constants().CurrentChallengeID));
    }
    ChallengeInfo& run = *runs.front();
    if (!player.Reached(run.EndLeftTime)) return;
    MailUnclaimed(player, run);
    // The new challenge gets its full three days from now. After a long absence the player
    // therefore moves on by one challenge, not by as many as would have fitted into that time.
    Start(player, run, Following(player.tables, run.ChallengeId));
}

void WinStep(Player& player, ChallengeInfo& run) {
    run.Status = Status::Completed;
    ++run.CurWinCount;
    player.User().ChallengeWinRecord = std::max(player.User().ChallengeWinRecord, run.CurWinCount);
    const ChallengeData& row = ById(player.tables.ChallengeData, run.ChallengeId);
    for (const auto& milestone : run.SubReward) {
        // Comparing for equality is enough, because the count grows by one per win and so meets
        // each number once in a run. A milestone already opened is not unlocked again.
        if (row.Rewards.ValueAt(milestone->Index)->WinCount == run.CurWinCount) milestone->Status = Milestone::Unlocked;
    }
}

ChallengeStartRes Answer(Player& player, const ChallengeStartReq& request) {
    const ChallengeInfo& run = Owned(player.state.ChallengeInfo, request.Seq);
    const UserInfo& user = player.User();
    Require(user.TutorialStageId <= 0 && user.Level >= player.Constants().ChallengeLimitLevel, "LOCKED");
    const ChallengeMatchData* step = StepRow(player, run.Step);
    // After a win the status is Completed, so the next match has to wait until the step's reward
    // is claimed.
    Require(step && run.Status == Status::Processing, "NOT_READY");
    BattleInfo enemy = ShippedOpponent(player, player.chance.Between(step->TrophyMin, step->TrophyMax));
    return {BeginMatch(player, Match::Kind::Challenge, enemy, true)};
}

ChallengeEndRes Answer(Player& player, const ChallengeEndReq& request) {
    BattleResultInfo result = EndMatch(player, Match::Kind::Challenge, request.BattleGuid, request.BattleReport);
    ChallengeInfo& run = Owned(player.state.ChallengeInfo, player.User().ChallengeSeq);
    run.StepResult = result.BattleResult;
    if (result.BattleResult == BattleResult::Win) WinStep(player, run);
    // A loss leaves the status at Processing, so the same step can be tried again. A result that
    // is neither a win nor a loss changes neither count.
    if (result.BattleResult == BattleResult::Lose) ++run.CurLoseCount;
    // Counted when the match ends, whatever the result.
    Tally(player, FinishCond::DailyStartChallenge);

    Spoils spoils(player);
    spoils.Add(Times(*ById(player.tables.ChallengeData, run.ChallengeId).RewardPerFlag, result.PlayerScore));
    spoils.Add(ExpFor(result));
    return {result, spoils.Finish()};
}

ChallengeRewardRes Answer(Player& player, const ChallengeRewardReq& request) {
    ChallengeInfo& run = Owned(player.state.ChallengeInfo, request.Seq);
    // Index matters for milestones alone; a step claim takes the run's current step.
    if (request.Type == ChallengeRewardReq::ChallengeRewardType::Sub)
        return {ClaimMilestone(player, run, request.Index)};
    return {ClaimStep(player, run)};
}

}  // namespace Vorn::Server
