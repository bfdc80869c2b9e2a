#pragma once

#include "lobby/adventure/mode_pieces.h"
#include "lobby/hub/small_pieces.h"
#include "protocol/requests/progress.h"
#include "protocol/state/progress.h"

namespace Vorn {

// The pictures of the maps, by the name of their scene.
inline constexpr const char* RES_MAP_ICON = "Map/icon/";

class AdventureButton : public ModeButton {
public:
    void OnRefresh() override;

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::Adventure, this); }
    void OnClick() override { OpenOrExplain("StageWindow"); }
};

struct GroupButton {
    Handle<Button> button;
    Handle<Label> buttonTxt;
    Handle<Label> buttonUpTxt;
    Handle<Label> buttonPriceTmt;

    void Enter() const;
    void DoNotEnter(int level) const;
    void Cool() const;
    void Reward() const;

private:
    // Without a text it shows the price of not waiting.
    void Show(Tone tone, std::string_view text, bool interactable = true) const;
};

// One adventure. Its stages are played while it is Locked; once all are won it can be explored, again and again.
class GroupWidget : public CellView {
public:
    static constexpr float HEIGHT = 314;

    Handle<Image> picture;
    Handle<Label> stageName;
    Handle<ValueBar> progressBar;
    Handle<CoolTimeWidget> coolTimeWidget;
    GroupButton groupButton;

    void Setup(Ref<AdventureInfo> info);
    void Refresh();
    void RefreshCellView() override { Refresh(); }
    void OnClick();
    void GoToStage();

private:
    void OnFrame(float) override { ShowCoolTime(); }
    void ShowCoolTime();
    int KeysToExplore() const;
    void RecvAdventureRewardRes(const AdventureRewardRes& res);

    Ref<AdventureInfo> adventureInfo;
};

class GroupList : public Component, public IRefreshable, public IListSource {
public:
    Handle<RecyclingList> scroller;
    Template groupCellViewTemplate;

    void Setup();
    void OnRefresh() override { Setup(); }
    void Left();

    int GetNumberOfCells() override { return static_cast<int>(adventureList.size()); }
    float GetCellViewSize(int) override { return GroupWidget::HEIGHT; }
    CellView& GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::Adventure, this); }

    List<Ref<AdventureInfo>> adventureList;
};

class StageWindow : public Component {
public:
    Handle<GroupList> groupList;
    Handle<Screen> groupPanel;
    Handle<Screen> stagePanel;
    Handle<Screen> element;

    void ShowGroups();

private:
    void OnCreated() override;
};

// The short scene after an exploration. It leads back to the adventures.
class AdventureFrame : public Component {
private:
    void OnCreated() override;
    Routine ReturnToAdventures();
};

}  // namespace Vorn
