#pragma once

#include "lobby/adventure/mode_pieces.h"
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

// The main chest, and the button that starts the next match.
class ChallengeStagePanel : public Component {
public:
    Handle<Button> challengeStageBtn;
    Handle<PrizeChestButton> challengeChestButton;
    Handle<Label> goalTxt;
    std::string battleStartSfx;

    void Setup(const ChallengeInfo& info, bool completed);
    void OnClickStage();
    void OnClickChest();

private:
    void SendChallengeStartReq();

    bool rewardable = false;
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
