/*
 * Fills the row of a single quest, for missions and achievements alike. Refresh joins two sources:
 * the player's record gives the progress and the status, the game data gives the goal, the amount
 * needed, the picture and the reward. ShowClaimState stands apart from the widget because the
 * mission panel uses it for its own button too.
 */
#include "lobby/quests/quest_widget.h"

#include "frame/global.h"
#include "frame/helpers.h"
#include "gamedata/data_mgr.h"

namespace Vorn {
namespace {

// By the quest's Order, from 1.
const char* IconOf(int order) {
    constexpr const char* ICONS[]{"UI/icon/ico_battle", "Treasure/icon/chest_gold", "UI/icon/ico_units",
                                  "UI/icon/ico_trophy", "UI/icon/ico_adventure"};
    // Order 1 takes the first picture and 5 the last; 0 or 6 falls back to the general quest icon.
    return order > 0 && order <= std::ssize(ICONS) ? ICONS[order - 1] : "UI/icon/ico_quest";
}

}  // namespace

// With neither flag set the reward has been taken, and the button is disabled instead of
// deactivated.
void ShowClaimState(RewardButton& button, bool completed, bool processing) {
    if (completed) {
        button.Activate();
    } else {
        processing ? button.Deactivate() : button.Disable();
    }
    // Set on each call, also to false, or a reused button would go on pulsing for its next quest.
    button.GetObject().GetOrAdd<Pulse>().SetEnabled(completed);
    // What is not earned yet must not look as if it could be pressed.
    button.button->face->Get<Image>()->color = Color::White().WithAlpha(processing && !completed ? 0.3f : 1);
}

// The record must not be null, as Refresh reads it at once.
void QuestWidget::SetInfo(Ref<QuestInfo> info) {
    questInfo = std::move(info);
    Refresh();
}

void QuestWidget::Refresh() {
    const DataMgr& data = *DataMgr::Instance();
    const auto quest = data.GetQuestData(questInfo->QuestID);
    // A recycled cell would go on showing its last quest.
    GetObject().SetActive(questInfo->QuestID > 0 && quest);
    if (!quest) return;

    goalText->SetText(Helpers::GetStr(quest->Desc, Global::STR_QUEST));
    progressBar->Set(static_cast<float>(questInfo->ConditionAmount), static_cast<float>(quest->FinishAmount));
    // Keeps a reused bar from running over from the value of the quest it showed before.
    progressBar->Snap();
    icon->SetSprite(IconOf(quest->Order));
    highlight->SetActive(IsQuestCompleted());
    ShowClaimState(*rewardButton, IsQuestCompleted(), questInfo->Status == QuestInfo::QuestStatus::Processing);
    rewardButton->SetData(data.GetRewardData(quest->RewardId)->Rewards.ValueAt(0));
}

}  // namespace Vorn
