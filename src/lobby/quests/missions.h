/*
 * Declares the components around the player's current mission. MissionButton and MissionPanel
 * register for the Mission topic; the list does not, and is refreshed by the panel after the
 * panel's own content. MissionWindow sets the list up when its screen starts to show. Unlike
 * AchievementList, MissionList stores no quests and asks the session each time.
 */
#pragma once

#include "engine/device/services/advert_network.h"
#include "lobby/quests/quest_widget.h"
#include "protocol/requests/progress.h"
#include "session/lobby_topics.h"

namespace Vorn {

// Opens the mission, or counts down to the next one.
class MissionButton : public Component, public IRefreshable {
public:
    Handle<BadgeWidget> badge;
    Handle<Label> coolTimeTxt;
    Handle<Image> icon;
    Handle<Button> button;

    void Setup();
    void Enable() { Show(true); }
    void Disable() { Show(false); }
    void OnRefresh() override { Setup(); }
    void OnClick();

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::Mission, this); }
    void OnFirstFrame() override { Setup(); }
    void OnFrame(float) override;
    void Show(bool open);

    // True while the button is closed and OnFrame has a countdown to show. It starts as false, so
    // nothing happens per frame before the first Setup.
    bool needUpdate = false;
};

class MissionCellView : public CellView {
public:
    Handle<QuestWidget> questWidget;

    void RefreshCellView() override;
    void OnRewardButtonClicked();

private:
    void RecvQuestRewardRes(const MissionRewardRes& res);
};

class MissionList : public Component, public IListSource {
public:
    Handle<RecyclingList> scroller;
    Template cellViewTemplate;

    void Setup() { scroller->SetSource(this); }
    // A replaced mission may have another number of quests.
    void Refresh();

    // Read live from the session, and 0 while logged out. It can therefore differ from the
    // scroller's own count, which is how Refresh notices a change.
    int GetNumberOfCells() override;
    float GetCellViewSize(int) override { return QuestWidget::HEIGHT; }
    CellView& GetCellView(RecyclingList& list, int dataIndex) override;
};

// The reward of the whole mission.
class MissionPanel : public Component, public IRefreshable {
public:
    Handle<ValueBar> progressBar;
    Handle<Image> rewardIcon;
    Handle<RewardButton> rewardButton;
    // The same list that MissionWindow holds: the window sets it up, the panel refreshes it.
    Handle<MissionList> missionList;

    void SetContent();
    void OnRefresh() override;
    void OnClickRewardButton();
    // Static, as the answer comes from the session alone; there must be a current mission.
    static bool IsMissionCompleted();

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::Mission, this); }
    void OnFirstFrame() override { SetContent(); }
    void RecvMissionRewardReq(const MissionRewardRes& res);
};

// Trades the mission for another, at the price of an advert.
class ReplaceButton : public Component {
public:
    Handle<Button> button;

    void OnClick() { ShowAds(); }

private:
    // Checked at each enabling and not just once, as an advert may have become ready or been used
    // up in between.
    void OnEnabled() override { FollowAdvert(); }
    void FollowAdvert();
    void ShowAds();
    void ShowCallback(ShowResult result);
};

class MissionWindow : public Component {
public:
    Handle<MissionList> missionList;
    Handle<Screen> element;

private:
    void OnCreated() override { element->showStarted.Add(missionList.Get(), &MissionList::Setup); }
};

}  // namespace Vorn
