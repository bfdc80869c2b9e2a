/*
 * Shows the player's adventures and lets each be entered or, once cleared, explored for a reward.
 * GroupList takes the session's list and feeds its entries to GroupWidget cells, which join the
 * player's progress with the adventure's table row. A press either swaps the group panel for the
 * stage panel or sends a reward request. The answer shows the reward, closes the window and plays
 * AdventureFrame, which opens the window again after a pause.
 */
#include "lobby/adventure/groups.h"

#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "gamedata/rows.h"
#include "lobby/adventure/stages.h"
#include "session/price_helpers.h"
#include "session/session_mgr.h"
#include "widgets/control_helpers.h"

namespace Vorn {

using Helpers::GetStr;

void AdventureButton::OnRefresh() {
    const SessionMgr& session = *SessionMgr::Instance();
    // CheckLevel has to come first, because it sets the flag "possible" that the next line passes
    // on.
    CheckLevel(session.IsAdventurePossible(), DataMgr::Instance()->Constants()->AdventureLimitLevel);
    ShowOpen(possible, session.HasAdventureReward());
}

// The two looks exclude each other. A text shows buttonTxt alone, while an empty one brings up the
// caption and the price instead.
void GroupButton::Show(Tone tone, std::string_view text, bool interactable) const {
    SetTone(*button, tone);
    button->SetInteractable(interactable);
    ShowOrHide(*buttonTxt, text);
    buttonUpTxt->GetObject().SetActive(text.empty());
    buttonPriceTmt->GetObject().SetActive(text.empty());
}

void GroupButton::Enter() const {
    Show(Tone::Confirm, GetStr("LBL_AdventureEnter"));
}

// The one state in which the button cannot be pressed: it names the level that the adventure asks
// for.
void GroupButton::DoNotEnter(int level) const {
    Show(Tone::Confirm, fmt::format("{} {}", GetStr("LBL_Level"), level), false);
}

void GroupButton::Cool() const {
    Show(Tone::Special, "");
}

void GroupButton::Reward() const {
    Show(Tone::Pay, GetStr("LBL_AdventureExplore"));
}

void GroupWidget::Setup(Ref<AdventureInfo> info) {
    adventureInfo = std::move(info);
    const auto adventure = DataMgr::Instance()->GetAdventureData(adventureInfo->AdventureId);
    const auto firstStage =
        adventure->StageIds.empty() ? nullptr : DataMgr::Instance()->GetStageData(adventure->StageIds[0]);
    stageName->SetText(firstStage ? GetStr(firstStage->GroupName, Global::STR_UI) : "");
    picture->sprite = World::Get<SpriteLibrary>().Find(RES_MAP_ICON + firstStage->Map);

    // Progress counts the chests claimed, not the stages won. With five stages, three won and two
    // chests taken, the bar stands at 2 of 5.
    const int claimed = CountRows(adventureInfo->StageInfo, &StageInfo::StageReward, true);
    progressBar->Set(static_cast<float>(claimed), static_cast<float>(adventure->StageIds.size()));
    progressBar->Snap();

    // An adventure without stage records counts as cleared, and so does one whose every chest is
    // claimed: 4 of 5 is not enough, 5 of 5 is. Cooling is possible only once cleared, and the
    // level matters only before that, so the two never hold together.
    const bool cleared = adventureInfo->StageInfo.empty() || claimed == std::ssize(adventure->StageIds);
    const bool cooling = cleared && adventureInfo->CoolTime > 0;
    const bool tooEarly = !cleared && SessionMgr::Instance()->sessionUserInfo->Level < adventure->LimitLevel;
    if (cleared) {
        cooling ? groupButton.Cool() : groupButton.Reward();
    } else {
        tooEarly ? groupButton.DoNotEnter(adventure->LimitLevel) : groupButton.Enter();
    }
    picture->grey = tooEarly;
    // The widget must be switched before ShowCoolTime, which does nothing while it is inactive.
    // The direct call fills in time and price at once, without waiting for the next frame.
    coolTimeWidget->SetActive(cooling);
    ShowCoolTime();
}

void GroupWidget::Refresh() {
    // Looks the adventure up again by its Seq. If the session no longer has it, the cell keeps
    // what it shows.
    if (auto fresh = SessionMgr::Instance()->GetAdventureInfo(adventureInfo->Seq)) Setup(std::move(fresh));
}

// The price label and the check in OnClick both come through here, so the player is asked for the
// number of keys that the label is computed from.
int GroupWidget::KeysToExplore() const {
    return SessionMgr::AdventureTimeToKey(TruncateToInt(adventureInfo->CoolTime));
}

void GroupWidget::ShowCoolTime() {
    if (!coolTimeWidget->IsActive()) return;
    coolTimeWidget->SetCoolTime(adventureInfo->CoolTime);
    groupButton.buttonPriceTmt->SetText(Helpers::PriceToBuy(ResourceType::Key, KeysToExplore()));
}

// The branch follows Status. Locked leads to the stages, and Unlocking needs enough keys to skip
// the rest of the wait. With the keys, or in any other status, the reward request goes out.
void GroupWidget::OnClick() {
    using enum AdventureInfo::AdventureStatus;
    SessionMgr& session = *SessionMgr::Instance();
    if (adventureInfo->Status == Locked) return GoToStage();
    if (adventureInfo->Status == Unlocking && !session.HasKey(KeysToExplore())) return Toast("LBL_KeyShortage");
    const AdventureRewardReq request{.Type = AdventureRewardReq::AdventureRewardType::Sub,
                                     .AdventureSeq = adventureInfo->Seq};
    session.SendReq(this, request, &GroupWidget::RecvAdventureRewardRes);
}

void GroupWidget::GoToStage() {
    GuiMgr::HideElement("GroupPanel");
    if (auto* stages = GuiMgr::ShowElement<StageList>("StagePanel")) stages->Setup(adventureInfo);
}

void GroupWidget::RecvAdventureRewardRes(const AdventureRewardRes& res) {
    GuiMgr::ShowReward(res.RewardInfo, &groupButton.button->GetObject());
    GuiMgr::HideElement("StageWindow");
    GuiMgr::ShowElement("AdventureFrame");
}

void GroupList::Setup() {
    // The number of cells and their contents both come from this list, so it is replaced before
    // the scroller is given its source again.
    adventureList = SessionMgr::Instance()->AdventureInfoList;
    scroller->SetSource(this);
}

void GroupList::Left() {
    GuiMgr::HideElement("GroupPanel");
}

CellView& GroupList::GetCellView(RecyclingList& list, int dataIndex) {
    auto& cell = list.GetCell<GroupWidget>(groupCellViewTemplate);
    cell.Setup(adventureList.ValueAt(dataIndex));
    return cell;
}

void StageWindow::OnCreated() {
    // Closed on an adventure's stages, the window opens on them again.
    element->showStarted.Add(this, [this] { groupList->Setup(); });
}

void StageWindow::ShowGroups() {
    stagePanel->Hide();
    groupPanel->Show();
    // Reads the session again, so that chests claimed on the stage panel count in the progress
    // bars.
    groupList->Setup();
}

void AdventureFrame::OnCreated() {
    // Subscribes to the showing and not to the creation, so the routine starts anew each time the
    // frame appears.
    GetObject().Get<Screen>()->showStarted.Add(this, [this] { StartRoutine(this, ReturnToAdventures()); });
}

// Holds the scene for two seconds, hides it, then checks once a frame until no chest window is
// open before it shows the adventures.
Routine AdventureFrame::ReturnToAdventures() {
    constexpr float SHOW_TIME = 2;
    co_await Seconds{SHOW_TIME};
    GetObject().Get<Screen>()->Hide();
    // The window would cover a chest that the exploration has found.
    while (GuiMgr::IsShown("ChestWindow")) co_await NextFrame{};
    GuiMgr::ShowElement("StageWindow");
}

}  // namespace Vorn
