/*
 * Declares the achievement button, the window, the list and its cell. Button and list register for
 * the Achievement topic on creation and are brought up to date through OnRefresh. The window only
 * ties its screen's showStarted event to the list's Setup, so the list is filled when the window
 * starts to show and not when it is built.
 */
#pragma once

#include "lobby/quests/quest_widget.h"
#include "session/lobby_topics.h"

namespace Vorn {

class AchievementButton : public Component, public IRefreshable {
public:
    Handle<BadgeWidget> badge;

    void Setup();
    void OnRefresh() override { Setup(); }
    void OnClick();

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::Achievement, this); }
    void OnFirstFrame() override { Setup(); }
};

class AchievementCellView : public CellView {
public:
    Handle<QuestWidget> questWidget;

    void SetInfo(const Ref<QuestInfo>& info);
    void RefreshCellView() override;
    void OnRewardButtonClicked();

private:
    void SendQuestRewardReq();

    // Names the quest towards the session; 0 until SetInfo has run.
    int64_t seq = 0;
};

class AchievementList : public Component, public IRefreshable, public IListSource {
public:
    Handle<RecyclingList> scroller;
    Template cellViewTemplate;

    void Setup();
    void OnRefresh() override;

    // Counts the filtered selection, the same vector that GetCellView indexes, so both change
    // together in LoadContents.
    int GetNumberOfCells() override { return static_cast<int>(questInfoList.size()); }
    float GetCellViewSize(int) override { return QuestWidget::HEIGHT; }
    CellView& GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::Achievement, this); }
    void LoadContents();

    std::vector<Ref<QuestInfo>> questInfoList;
};

class AchievementWindow : public Component {
public:
    Handle<AchievementList> achievementList;
    Handle<Screen> element;

private:
    // Uses both handles, so the layout must have bound them before this runs.
    void OnCreated() override { element->showStarted.Add(achievementList.Get(), &AchievementList::Setup); }
};

}  // namespace Vorn
