/*
 * Drives the current mission: the side button with its countdown, the quest list, the panel for
 * the reward of the whole mission, and the swap for another mission after an advert. The
 * components keep no copy of the mission but ask SessionMgr when they need it, so a replaced one
 * shows up with the next refresh. Claims go out as MissionRewardReq, either for one quest or for
 * the whole mission, and the reply handlers show the reward.
 */
#include "lobby/quests/missions.h"

#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "gamedata/record_helpers.h"
#include "lobby/shop/adverts.h"
#include "services/ads_mgr.h"
#include "session/session_mgr.h"
#include "widgets/control_helpers.h"

namespace Vorn {
namespace {

using Status = MissionInfo::MissionStatus;
using Claim = MissionRewardReq::MissionRewardType;

Ref<MissionInfo> CurrentMission() {
    return SessionMgr::Instance()->GetMissionInfo();
}

}  // namespace

// Every status but Processing closes the button at first, Completed too; OnFrame opens it again if
// no cool time is left.
void MissionButton::Setup() {
    CurrentMission()->Status == Status::Processing ? Enable() : Disable();
}

void MissionButton::Show(bool open) {
    // Only a closed button has a countdown to run, so opening it also ends the work in OnFrame.
    needUpdate = !open;
    icon->grey = !open;
    coolTimeTxt->GetObject().SetActive(!open);
    button->SetInteractable(open);
    ShowCount(*badge, open ? SessionMgr::Instance()->GetMissionRewardCount() : 0);
}

void MissionButton::OnFrame(float) {
    const auto mission = needUpdate ? CurrentMission() : nullptr;
    if (!mission) return;
    // At 0 the button opens by itself, without waiting for a refresh of the topic.
    mission->MissionCoolTime > 0 ? coolTimeTxt->SetText(Helpers::GetTimeString(mission->MissionCoolTime)) : Enable();
}

void MissionButton::OnClick() {
    GuiMgr::ShowElement("MissionWindow", true);
}

void MissionCellView::RefreshCellView() {
    questWidget->SetInfo(SessionMgr::Instance()->GetMissionQuestInfo(dataIndex));
}

void MissionCellView::OnRewardButtonClicked() {
    if (!questWidget->IsQuestCompleted()) return;
    // A mission's quest is named by its index within the mission, whereas an achievement is named
    // by a Seq of its own.
    SessionMgr::Instance()->SendReq(this, MissionRewardReq{Claim::Each, CurrentMission()->Seq, dataIndex},
                                    &MissionCellView::RecvQuestRewardRes);
}

void MissionCellView::RecvQuestRewardRes(const MissionRewardRes& res) {
    GuiMgr::ShowReward(res.RewardInfo, &questWidget->rewardButton->GetObject());
}

void MissionList::Refresh() {
    // With an unchanged count it is enough to refresh the active cells. Going from 3 quests to 4,
    // the source is set again, so that the list is laid out for the new count.
    scroller->CellCount() == GetNumberOfCells() ? scroller->RefreshActiveCells() : Setup();
}

int MissionList::GetNumberOfCells() {
    return SessionMgr::Instance()->IsLoggedIn() ? static_cast<int>(CurrentMission()->QuestInfo.size()) : 0;
}

// The index has no name because RefreshCellView works from the cell's own dataIndex.
CellView& MissionList::GetCellView(RecyclingList& list, int) {
    auto& cell = list.GetCell<MissionCellView>(cellViewTemplate);
    cell.RefreshCellView();
    return cell;
}

void MissionPanel::SetContent() {
    const SessionMgr& session = *SessionMgr::Instance();
    const auto mission = CurrentMission();
    // Without a mission the panel keeps what it showed last.
    if (!mission) return;
    progressBar->Set(static_cast<float>(session.GetMissionFinishedCount()),
                     static_cast<float>(session.GetMissionCount()));

    const DataMgr& data = *DataMgr::Instance();
    // The picture stands for the first reward only, even if the mission has several.
    const auto reward = data.GetRewardData(data.GetMissionData(mission->MissionId)->RewardID)->Rewards.ValueAt(0);
    // Only a chest changes the prize's picture.
    if (reward->Type == ResourceType::Treasure) rewardIcon->sprite = Helpers::GetResourceIcon(reward);
    ShowClaimState(*rewardButton, IsMissionCompleted(), mission->Status == Status::Processing);
}

void MissionPanel::OnRefresh() {
    SetContent();
    missionList->Refresh();
}

bool MissionPanel::IsMissionCompleted() {
    return CurrentMission()->Status == Status::Completed;
}

void MissionPanel::OnClickRewardButton() {
    if (!IsMissionCompleted()) return;
    SessionMgr::Instance()->SendReq(this, MissionRewardReq{Claim::All, CurrentMission()->Seq},
                                    &MissionPanel::RecvMissionRewardReq);
}

void MissionPanel::RecvMissionRewardReq(const MissionRewardRes& res) {
    GuiMgr::ShowReward(res.RewardInfo);
    // Claiming the whole mission closes the window; claiming a single quest leaves it open.
    GuiMgr::HideElement("MissionWindow");
}

void ReplaceButton::FollowAdvert() {
    button->SetInteractable(AdsMgr::IsAdReady());
}

void ReplaceButton::ShowAds() {
    // First, because the answer may come at once.
    button->SetInteractable(false);
    PlayAdvert({this, &ReplaceButton::ShowCallback});
}

void ReplaceButton::ShowCallback(ShowResult result) {
    // Only an advert watched to its end pays for the swap. Any other result gives the button back
    // without sending a request.
    if (result != ShowResult::Finished) return button->SetInteractable(true);
    SessionMgr& session = *SessionMgr::Instance();
    session.SendReq(this, MissionReplaceReq{.KeyPayload = session.sessionUserInfo->KeyPayload},
                    [this](const Reply<MissionReplaceRes>&) { FollowAdvert(); });
}

}  // namespace Vorn
