/*
 * Fills a scrolling list with units, towers or chests from the data tables and reports the row
 * that is tapped. Table supplies what differs by row type, and Caption the text. DataList keeps
 * the rows taken on its first frame, and the recycling list asks it for cells by index into them.
 */
#include "widgets/data_lists.h"

#include "frame/global.h"
#include "frame/helpers.h"
#include "gamedata/data_mgr.h"
#include "gamedata/rows.h"

namespace Vorn {
namespace {

// Left undefined, so a row type without a specialization fails to compile.
template <class Row>
struct Table;

template <>
struct Table<UnitData> {
    static constexpr const char* ICONS = Global::RES_UNIT_ICON;
    static auto Rows() {
        // Only level 1 rows are kept, so a unit's higher levels do not appear as entries.
        return RowsWhere(DataMgr::Instance()->Units(), [](const UnitData& row) { return row.Level == 1; });
    }
    static auto Find(int id) { return DataMgr::Instance()->GetUnitData(id); }
};

template <>
struct Table<TowerData> {
    static constexpr const char* ICONS = Global::RES_TOWER_ICON;
    static auto Rows() { return DataMgr::Instance()->Towers(); }
    static auto Find(int id) { return DataMgr::Instance()->GetTowerData(id); }
};

template <>
struct Table<TreasureData> {
    static constexpr const char* ICONS = Global::RES_TREASURE_ICON;
    static auto Rows() {
        return RowsWhere(DataMgr::Instance()->Treasures(), [](const TreasureData& row) { return row.Display; });
    }
    static auto Find(int id) { return DataMgr::Instance()->GetTreasureData(id); }
};

std::string Caption(const UnitData& row, bool stored) {
    return stored ? std::string{row.Name} : Helpers::GetStr(row.Name, Global::STR_UNIT);
}

std::string Caption(const TowerData& row, bool stored) {
    return stored ? std::string{row.Name} : Helpers::GetStr(row.Name, Global::STR_TOWER);
}

// Chests are named in the player's language in every list.
std::string Caption(const TreasureData& row, bool) {
    return Helpers::GetStr(row.Name, Global::STR_UI) + "\n" + Helpers::GetStr(row.Grade, Global::STR_UI);
}

void BuildCell(Layout ui) {
    auto& cell = ui.Add<DataCellView>();
    const auto button = ui.AsTappable();
    const auto panel = button.Panel("Plate");
    cell.icon = panel.Image("Icon").Fill({14, 58, 14, 12});
    cell.nameText = panel.Text("Name", Theme::SMALL).Literal().AlongBottom(52, Edges::All(12));
    // The index is read at the time of the tap, so a reused cell reports the row it shows now.
    button->onClick.Add(cell, [&cell] { cell.onSelected(cell.dataIndex); });
}

}  // namespace

template <class Row>
Piece<DataList<Row>> DataList<Row>::Build(Layout parent) {
    const auto list = parent.List("DataList", true).Height(CELL_SIZE);
    return {list, list.Add<DataList>()};
}

template <class Row>
void DataList<Row>::OnFirstFrame() {
    // Must precede SetSource, since GetCellView reads from these rows.
    rows = Table<Row>::Rows();
    GetObject().template Get<RecyclingList>()->SetSource(this);
}

template <class Row>
CellView& DataList<Row>::GetCellView(RecyclingList& list, int dataIndex) {
    auto& cell = list.GetCell<DataCellView>({"Row", BuildCell});
    cell.icon->SetSprite(Table<Row>::ICONS + rows[dataIndex]->Icon);
    cell.nameText->SetText(Caption(*rows[dataIndex], storedNames));
    // The tables may have been refreshed since the list was filled.
    cell.onSelected = {this, [this](int index) {
                           // Looks the row up again by ID and fires the current one; an ID that is
                           // gone fires nothing.
                           if (const auto row = Table<Row>::Find(rows[index]->Id)) onSelected.Fire(row);
                       }};
    return cell;
}

// The template bodies live in this source file, so each supported type is instantiated here. A new
// one also needs a Table and a Caption.
template class DataList<UnitData>;
template class DataList<TowerData>;
template class DataList<TreasureData>;

}  // namespace Vorn
