/*
 * Declares the cell for one stage and the list that feeds it. The layout code fills in the public
 * handles, and Setup on either class then supplies the data. Both look their adventure up again by
 * its Seq when they refresh.
 */
#pragma once

#include "lobby/adventure/mode_pieces.h"
#include "protocol/state/progress.h"

namespace Vorn {

// One stage: it can be played until it is won, and then its chest waits.
class StageWidget : public CellView {
public:
    // The list reports this height for every row, whatever its content, so the row built in the
    // layout has to fit into it.
    static constexpr float HEIGHT = 150;

    Handle<Object> highlight;
    Handle<Image> enemyIcon;
    Handle<Label> stageName;
    // Filled by the layout from left to right; the index of a star is compared with the stars won.
    std::vector<Handle<Image>> stars;
    Handle<Button> stageButton;
    Handle<PrizeChestButton> chestButton;

    void Setup(int64_t adventure, Ref<StageInfo> info);
    void Refresh();
    void RefreshCellView() override { Refresh(); }
    void OnClickStage();
    void OnClickReward();

private:
    void SendAdventureStartReq(const Ref<StageData>& stage);

    int64_t adventureSeq = 0;
    Ref<StageInfo> stageInfo;
    // The table row that belongs to stageInfo. Setup replaces both together.
    Ref<StageData> stageData;
};

// The stages of one adventure, the newest first.
class StageList : public Component, public IRefreshable, public IListSource {
public:
    Handle<RecyclingList> scroller;
    Handle<Label> titleTxt;
    Template stageCellViewTemplate;

    void Setup(const Ref<AdventureInfo>& adventure);
    void OnRefresh() override;
    void Left();

    int GetNumberOfCells() override { return static_cast<int>(stageInfoList.size()); }
    float GetCellViewSize(int) override { return StageWidget::HEIGHT; }
    CellView& GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::Adventure, this); }
    void Load(const Ref<AdventureInfo>& adventure);

    // Null until the first Setup, which OnRefresh checks for.
    Ref<AdventureInfo> adventureInfo;
    // Already in display order, so a cell's index is its index here.
    List<Ref<StageInfo>> stageInfoList;
};

}  // namespace Vorn
