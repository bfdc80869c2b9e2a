/*
 * Runs the achievement button, the list and its cells on data from SessionMgr. The list keeps its
 * own filtered selection of the session's quests and hands them to recycled cells by index. A cell
 * remembers the quest's Seq, and uses it both to look the quest up again and to claim its reward.
 */
#include "lobby/quests/achievements.h"

#include "frame/extensions.h"
#include "frame/gui_mgr.h"
#include "gamedata/rows.h"
#include "session/session_mgr.h"
#include "widgets/control_helpers.h"

namespace Vorn {

void AchievementButton::Setup() {
    ShowCount(*badge, SessionMgr::Instance()->GetAchievementRewardCount());
}

void AchievementButton::OnClick() {
    GuiMgr::ShowElement("AchievementWindow", true);
}

void AchievementCellView::SetInfo(const Ref<QuestInfo>& info) {
    seq = info->Seq;
    questWidget->SetInfo(info);
}

void AchievementCellView::RefreshCellView() {
    questWidget->SetInfo(SessionMgr::Instance()->GetQuestInfo(seq));
}

void AchievementCellView::OnRewardButtonClicked() {
    if (questWidget->IsQuestCompleted()) SendQuestRewardReq();
}

void AchievementCellView::SendQuestRewardReq() {
    const Handle<Button> button = questWidget->rewardButton->button;
    // Blocks a second press while the request is under way. The reply unlocks the button even
    // after a failure, or the claim could not be tried again.
    button->SetInteractable(false);
    SessionMgr::Instance()->SendReq(this, QuestRewardReq{seq}, [button](const Reply<QuestRewardRes>& res) {
        button->SetInteractable(true);
        if (!res.Failed()) GuiMgr::ShowReward(res->RewardInfo, &button->GetObject());
    });
}

void AchievementList::LoadContents() {
    const SessionMgr& session = *SessionMgr::Instance();
    questInfoList = RowsWhere(session.QuestInfoList, [&](const QuestInfo& quest) {
        // The login check comes first, so no quest data is looked up while logged out, and the
        // list is then empty.
        return session.IsLoggedIn() && DataMgr::Instance()->GetQuestData(quest.QuestID)->Type == QuestType::Achievement;
    });
}

void AchievementList::Setup() {
    LoadContents();
    scroller->SetSource(this);
}

void AchievementList::OnRefresh() {
    LoadContents();
    // The source stays as it is; a cell's RefreshCellView goes by its seq, not by its place in the
    // reloaded list.
    scroller->RefreshActiveCells();
}

CellView& AchievementList::GetCellView(RecyclingList& list, int dataIndex) {
    auto& cell = list.GetCell<AchievementCellView>(cellViewTemplate);
    cell.SetInfo(Extensions::At(questInfoList, dataIndex));
    return cell;
}

}  // namespace Vorn
