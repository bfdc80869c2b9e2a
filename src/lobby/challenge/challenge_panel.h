#pragma once

#include "lobby/adventure/mode_pieces.h"
#include "lobby/hub/small_pieces.h"
#include "protocol/state/progress.h"
#include "widgets/reward_widgets.h"

namespace Vorn {

class ChallengeButton : public ModeButton {
public:
    void OnRefresh() override;

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::Challenge, this); }
    void OnFrame(float) override;
    void OnClick() override { OpenOrExplain("ChallengeWindow"); }
    void Show(bool open);

    bool needUpdate = false;
};

// A milestone: the reward for a number of wins.
class ChallengeRewardWidget : public Component {
public:
    Handle<Object> numberToggle;
    Handle<Label> numberTmt;
    Handle<Image> rewardIcon;
    Handle<RewardButton> button;

    void Setup(int idx, int number, int rewardId, bool qualified, bool claimable);
    void OnClick();

private:
    int index = 0;
    bool rewardable = false;
};

// Starts the next match. A stage that is resting can be started for keys.
class ChallengeStageButton : public Component {
public:
    Handle<Button> button;
    Handle<Label> buttonTxt;
    Handle<Label> buttonUpTxt;
    Handle<Label> buttonPriceTmt;
    Handle<CoolTimeWidget> coolTimeWidget;
    std::string battleStartSfx;

    void Setup(Ref<StageInfo> stage, bool completed);
    void OnClick();

private:
    void OnFrame(float) override { ShowCoolTime(); }
    void ShowCoolTime();
    bool IsCooling() const { return !rewardable && stageInfo->StageCoolTime > 0; }
    void SendChallengeStartReq();

    Ref<StageInfo> stageInfo;
    bool rewardable = false;
};

// The main chest, and the button that starts the next match.
class ChallengeStagePanel : public Component {
public:
    Handle<ChallengeStageButton> challengeStageBtn;
    Handle<PrizeChestButton> challengeChestButton;
    Handle<Label> goalTxt;

    void Setup(const ChallengeInfo& info, bool rewardable);
    void OnClickChest();
};

// Pays a reward for each flag. No screen sets it up yet.
class ChallengeCompletePanel : public Component {
public:
    Handle<ResourceWidget> resourceWidget;
    Handle<Label> flagAmountTmt;
    Handle<Label> rewardTmt;
    Handle<Button> rewardButton;

    void Setup(const Ref<Resource>& res, int flags, bool claimable);
    void OnClick();

private:
    bool rewardable = false;
};

class ChallengePanel : public Component, public IRefreshable {
public:
    Handle<ValueBar> progressBar;
    Handle<Label> challengeVictoryTmt;
    Handle<Label> challengeLeftTimeTxt;
    std::vector<Handle<ChallengeRewardWidget>> rewardWidgets;
    Handle<ChallengeStagePanel> stagePanel;

    void SetContent();
    void OnRefresh() override { SetContent(); }
    // The challenge is completed, and a milestone has to be claimed before its chest.
    static bool HasRewardable();

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::Challenge, this); }
    void OnFirstFrame() override { SetContent(); }
    void OnFrame(float) override;
};

}  // namespace Vorn
