#pragma once

#include "lobby/chests/treasure_slot_widget.h"
#include "lobby/hub/arrow_guide.h"
#include "lobby/hub/lobby.h"

namespace Vorn {

// The row of chest slots.
class TreasureSlotPanel : public Component, public IRefreshable, public IRewardCounter {
public:
    static constexpr int SLOT_COUNT = 4;
    static Piece<TreasureSlotPanel> Build(Layout parent);

    // The one on the home page is the lobby's: chest tokens fly to it.
    bool receivesTokens = false;

    void Setup();
    void OnRefresh() override { Setup(); }

    // Each index is -1, and each slot null, when there is none.
    int GetEmptySlotIdx() const;
    int GetLastUpdatedSlotIdx() const;
    TreasureSlotWidget* GetEmptySlot() const { return SlotAt(GetEmptySlotIdx()); }
    TreasureSlotWidget* GetLastUpdatedSlot() const { return SlotAt(GetLastUpdatedSlotIdx()); }
    void Cut();
    void Add();

    // Points a new player at the first slot, and after that at the unit page.
    void Guide();

private:
    void OnCreated() override;
    void OnClick();
    TreasureSlotWidget* SlotAt(int idx) const;
    const Object* RewardTarget(ResourceType) override;
    void CutReward(ResourceType, int) override { Cut(); }
    void AddReward(ResourceType, int) override { Add(); }

    std::vector<Handle<TreasureSlotWidget>> slots;
    Handle<ArrowGuide> guide;
};

class TreasureSlotCellView : public CellView {
public:
    static constexpr int TREASURESLOT_PER_CELL = 3;
    static void Build(Layout ui);

    void Setup(int startIdx);

private:
    std::vector<Handle<TreasureSlotWidget>> treasureSlots;
};

// The slots as a scrolling list, on the object of a RecyclingList, for more of them than fit in a row.
class TreasureSlotList : public Component, public IRefreshable, public IListSource {
public:
    void Setup() { GetObject().Get<RecyclingList>()->SetSource(this); }
    void OnRefresh() override { Setup(); }

    int GetNumberOfCells() override;
    float GetCellViewSize(int) override { return TreasureSlotWidget::SIZE.y; }
    CellView& GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::Treasure, this); }
};

}  // namespace Vorn
