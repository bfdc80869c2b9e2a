#pragma once

#include "frame/kit/layout.h"
#include "protocol/game_data.h"

namespace Vorn {

// A table row's portrait and name.
class DataCellView : public CellView {
public:
    Handle<Image> icon;
    Handle<Label> nameText;
    Callback<int> onSelected;
};

// A strip of table rows to pick from, for the viewers.
template <class Row>
class DataList : public Component, public IListSource {
public:
    static constexpr float CELL_SIZE = 200;
    // It scrolls sideways.
    static Piece<DataList> Build(Layout parent);

    Event<const Ref<Row>&> onSelected;
    // The developer's viewers name a unit or a tower by the key that its row stores; a player reads its name.
    bool storedNames = false;

    int GetNumberOfCells() override { return static_cast<int>(rows.size()); }
    float GetCellViewSize(int) override { return CELL_SIZE; }
    CellView& GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void OnFirstFrame() override;

    std::vector<Ref<Row>> rows;
};

using UnitDataList = DataList<UnitData>;          // Each family at its first level.
using TowerDataList = DataList<TowerData>;        // Every tower.
using TreasureDataList = DataList<TreasureData>;  // The chests that are marked for display.

}  // namespace Vorn
