#pragma once

#include "protocol/state/progress.h"
#include "widgets/reward_widgets.h"

namespace Vorn {

// One quest: its picture, its goal, how far the player is, and the button that claims its reward.
class QuestWidget : public Component {
public:
    static constexpr float HEIGHT = 126;

    Handle<Image> icon;
    Handle<Label> goalText;
    Handle<ValueBar> progressBar;
    Handle<RewardButton> rewardButton;
    Handle<Object> highlight;

    void SetInfo(Ref<QuestInfo> info);
    void Refresh();
    bool IsQuestCompleted() const { return questInfo->Status == QuestInfo::QuestStatus::Completed; }

private:
    Ref<QuestInfo> questInfo;
};

// Gives the button the look of a reward that waits, is still to be earned, or has been taken.
void ShowClaimState(RewardButton& button, bool completed, bool processing);

}  // namespace Vorn
