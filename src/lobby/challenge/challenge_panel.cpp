/*
 * Shows the state of the current challenge and sends its claims and match starts. ChallengePanel
 * spreads that state over the milestone widgets and the stage panel, and their presses lead to one
 * shared claim request. In a completed challenge the milestones come before the main chest, a rule
 * that HasRewardable decides for both the chest's look and its press. The challenge is fetched
 * from the session at each use and not kept, while the frame handlers keep the countdowns current.
 */
#include "lobby/challenge/challenge_panel.h"

#include "engine/audio/audio.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "frame/scene_mgr.h"
#include "gamedata/record_helpers.h"
#include "gamedata/rows.h"
#include "lobby/challenge/challenge_list.h"
#include "lobby/quests/quest_widget.h"
#include "session/price_helpers.h"
#include "session/session_mgr.h"
#include "widgets/control_helpers.h"

namespace Vorn {
namespace {

using Status = ChallengeInfo::ChallengeStatus;
using Milestone = ChallengeRewardInfo::ChallengeRewardStatus;
using Claim = ChallengeRewardReq::ChallengeRewardType;

Ref<ChallengeInfo> CurrentChallenge() {
    return SessionMgr::Instance()->GetChallengeInfo();
}

// Milestones and the main chest are both claimed here. The index tells milestones apart, and Main
// claims pass 0. Without a challenge nothing is sent.
void SenChallengeRewardReq(Component* sender, Claim type, int index, Handle<Object> origin) {
    const auto challenge = CurrentChallenge();
    if (!challenge) return;
    SessionMgr::Instance()->SendReq(sender, ChallengeRewardReq{type, challenge->Seq, index},
                                    [origin](const ChallengeRewardRes& res) {
                                        // The reward is shown before the window is hidden, because
                                        // a milestone's origin is an icon inside that window.
                                        GuiMgr::ShowReward(res.RewardInfo, origin);
                                        GuiMgr::HideElement("ChallengeWindow");
                                    });
}

}  // namespace

void ChallengeButton::OnRefresh() {
    CheckLevel(SessionMgr::Instance()->IsChallengePossible(), DataMgr::Instance()->Constants()->ChallengeLimitLevel);
    const auto challenge = CurrentChallenge();
    // A finished challenge counts as closed, just like a missing one, so the button falls back to
    // its countdown.
    Show(possible && challenge && challenge->Status != Status::Finished);
}

// A player who may not enter yet can still press it, and is told why.
void ChallengeButton::Show(bool open) {
    ShowOpen(open, SessionMgr::Instance()->HasChallengeReward());
    // Possible but closed is the one case that shows the countdown, and the only one in which this
    // disables the button.
    needUpdate = possible && !open;
    coolTimeTxt->GetObject().SetActive(needUpdate);
    button->SetInteractable(!needUpdate);
}

void ChallengeButton::OnFrame(float) {
    const auto challenge = needUpdate ? CurrentChallenge() : nullptr;
    if (!challenge) return;
    // When the time runs out the button opens here, without waiting for a refresh. Show(true) also
    // clears needUpdate, so this happens once.
    challenge->EndLeftTime > 0 ? coolTimeTxt->SetText(Helpers::GetTimeString(challenge->EndLeftTime)) : Show(true);
}

// Qualified means that the milestone has been reached, claimable that its reward is still waiting.
// SetContent passes true and true for Unlocked, true and false for Opened, and false twice for the
// rest.
void ChallengeRewardWidget::Setup(int idx, int number, int rewardId, bool qualified, bool claimable) {
    index = idx;
    rewardable = claimable;
    numberToggle->SetActive(qualified);
    numberTmt->SetNumber(number);
    ShowClaimState(*button, rewardable, !qualified);
    // The whole milestone beckons, not its button as a quest's does.
    button->GetObject().GetOrAdd<Pulse>().SetEnabled(false);
    GetObject().GetOrAdd<Pulse>().SetEnabled(rewardable);
    // A milestone without a reward keeps the picture and price it showed.
    const auto reward = FirstReward(rewardId);
    if (!reward) return;
    rewardIcon->sprite = Helpers::GetResourceIcon(reward);
    // Grey marks a reward that has already been taken, not one that is still out of reach.
    rewardIcon->grey = qualified && !rewardable;
    button->SetData(reward);
}

void ChallengeRewardWidget::OnClick() {
    if (rewardable) SenChallengeRewardReq(this, Claim::Sub, index, rewardIcon->GetObject());
}

void ChallengeStageButton::Setup(Ref<StageInfo> stage, bool completed) {
    stageInfo = std::move(stage);
    rewardable = completed;
    // IsCooling reads both fields set above, so it has to come after them. A completed challenge
    // never counts as cooling.
    const bool cooling = IsCooling();
    SetTone(*button, cooling ? Tone::Special : rewardable ? Tone::Muted : Tone::Pay);
    buttonTxt->SetTerm({rewardable ? "LBL_ChallengeEnd" : "LBL_ChallengeStart"});
    buttonTxt->GetObject().SetActive(!cooling);
    buttonUpTxt->GetObject().SetActive(cooling);
    buttonPriceTmt->GetObject().SetActive(cooling);
    coolTimeWidget->SetActive(cooling);
    // This has to follow the SetActive calls, because ShowCoolTime does nothing while the widget
    // is hidden. It fills in the time and price without waiting for the next frame.
    ShowCoolTime();
}

void ChallengeStageButton::ShowCoolTime() {
    if (!coolTimeWidget->IsActive()) return;
    coolTimeWidget->SetCoolTime(stageInfo->StageCoolTime);
    buttonPriceTmt->SetText(Helpers::PriceToBuy(ResourceType::Key, KeysToStart(*stageInfo)));
}

void ChallengeStageButton::OnClick() {
    // The refusals come first: a completed challenge points to its reward, a resting stage needs
    // enough keys, and step 0 is ignored without a word. Only a press that passes all three
    // updates the deck and plays the start sound.
    if (rewardable) return Toast("LBL_ChallengeStageRewardFirst");
    if (IsCooling() && !SessionMgr::Instance()->HasKey(KeysToStart(*stageInfo))) return Toast("LBL_NotEnoughKeys");
    if (CurrentChallenge()->Step == 0) return;
    SessionMgr::Instance()->UpdateUserDeck({this, &ChallengeStageButton::SendChallengeStartReq});
    World::Get<Audio>().Play(battleStartSfx);
}

void ChallengeStageButton::SendChallengeStartReq() {
    const auto challenge = CurrentChallenge();
    if (!challenge) return;
    SessionMgr::Instance()->SendReq(this, ChallengeStartReq{challenge->Seq}, [](const ChallengeStartRes& res) {
        BattleSession& battle = SessionMgr::Instance()->battleSession;
        battle.SetBattleType(BattleType::Challenge, false);
        // The reply names an opponent, so this is set up as a competitive battle, unlike a start
        // from the stage list. The true stands where SearchWindow passes IsBlitz.
        battle.SetCompetitiveBattle(res.Enemy, true);
        SceneMgr::Instance()->ChangeScene("Loading");
    });
}

// The chest is told two things: whether the challenge is won, and whether the chest itself can be
// claimed now. With the challenge completed and one milestone still Unlocked, these are true and
// false.
void ChallengeStagePanel::Setup(const ChallengeInfo& info, bool rewardable) {
    // A reward set that is missing or empty leaves the chest as it was.
    if (const auto chest = FirstReward(info.CurRewardId))
        challengeChestButton->Setup(chest, rewardable, rewardable && !ChallengePanel::HasRewardable());
    goalTxt->SetTerm({rewardable ? "LBL_ChallengeWon" : "LBL_ChallengeGoal"});
    challengeStageBtn->Setup(nullptr, rewardable);
}

void ChallengeStagePanel::OnClickChest() {
    if (ChallengePanel::HasRewardable()) return Toast("LBL_ChallengeRewardFirst");
    // At step 0 a press does nothing. The chest gives no origin for the reward, unlike a
    // milestone.
    if (CurrentChallenge()->Step != 0) SenChallengeRewardReq(this, Claim::Main, 0, nullptr);
}

void ChallengeCompletePanel::Setup(const Ref<Resource>& res, int flags, bool claimable) {
    rewardable = claimable;
    resourceWidget->Setup(res);
    flagAmountTmt->SetText(Helpers::AmountStr(flags));
    // The product is formed as a double, so a large amount does not overflow in an int
    // multiplication. An amount of 50 with 3 flags gives 150.
    const Resource total{res->Type, res->Id, TruncateToInt(static_cast<double>(res->Amount) * flags)};
    rewardTmt->SetText(Helpers::PriceToSell(total, true, false));
}

void ChallengeCompletePanel::OnClick() {
    if (!rewardable) return GuiMgr::Instance()->NotifyText(Helpers::GetStr("LBL_ChallengeOpenChestFirst"));
    SenChallengeRewardReq(this, Claim::Main, 0, rewardButton->GetObject());
}

bool ChallengePanel::HasRewardable() {
    const auto challenge = CurrentChallenge();
    // While the challenge is still running this is false, even if a milestone is already Unlocked.
    // It therefore holds back the chest but does not say whether a milestone can be claimed.
    return challenge->Status == Status::Completed &&
           FindRow(challenge->SubReward, &ChallengeRewardInfo::Status, Milestone::Unlocked);
}

void ChallengePanel::SetContent() {
    const auto challenge = CurrentChallenge();
    const auto row = challenge ? DataMgr::Instance()->GetChallengeData(challenge->ChallengeId) : nullptr;
    const int maxWins = challenge ? DataMgr::Instance()->Constants()->ChallengeMaxCount : 0;
    progressBar->Set(static_cast<float>(challenge->CurWinCount), static_cast<float>(maxWins));
    // Without a challenge the bar empties and the milestones go; the victory count stays as it was.
    if (challenge) challengeVictoryTmt->SetNumber(challenge->CurWinCount);

    for (int index = 0; index < std::ssize(rewardWidgets); ++index) {
        const auto milestone = row->Rewards.ValueAt(index);
        const Milestone status = challenge->SubReward.ValueAt(index)->Status;
        const bool claimable = status == Milestone::Unlocked;
        // Widgets and reward rows are matched by position. A position without a row hides its
        // widget and skips the rest.
        rewardWidgets[index]->GetObject().SetActive(milestone != nullptr);
        if (!milestone) continue;
        rewardWidgets[index]->Setup(index, milestone->WinCount, milestone->RewardId,
                                    claimable || status == Milestone::Opened, claimable);
    }
    if (challenge) stagePanel->Setup(*challenge, challenge->Status == Status::Completed);
}

void ChallengePanel::OnFrame(float) {
    if (const auto challenge = CurrentChallenge()) {
        // The time left is written only here, on each frame; SetContent does not touch it.
        challengeLeftTimeTxt->SetText(Helpers::GetStr("LBL_ChallengeLeftTime") +
                                      Helpers::GetTimeString(challenge->EndLeftTime));
    }
}

}  // namespace Vorn
