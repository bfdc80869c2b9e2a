#pragma once

#include "battle/match/battle.h"
#include "widgets/unit_cards.h"

namespace Vorn {

// How one unit did.
class BattleUnitResultWidget : public Component {
public:
    Handle<UnitDataWidget> unitDataWidget;
    Handle<Label> spawnTmt, kadTmt, damageDealtTmt, damageTakenTmt;
    // These two may be missing.
    Handle<Label> rankTmt;
    Handle<Image> flagIcon;

    // A rank of 0 is not shown.
    void Initialize(int rank, int unitId, const UnitStat& stat);
};

// The player's five units.
class BattleDeckResultWidget : public Component {
public:
    std::vector<Handle<BattleUnitResultWidget>> battleUnitResults;

    void Initialize(const Battle& battle);
};

struct BattleUnitResultCellView : CellView {
    Handle<BattleUnitResultWidget> battleUnitResultWidget;
};

// The units of both sides, the busiest first.
class BattleUnitResultList : public Component, public IListSource {
public:
    static constexpr float ROW_HEIGHT = 116;

    Handle<RecyclingList> scroller;
    Template cellViewTemplate;

    void Setup(const BattleStat& stat);

    int GetNumberOfCells() override { return static_cast<int>(battleUnitStats.size()); }
    float GetCellViewSize(int) override { return ROW_HEIGHT; }
    CellView& GetCellView(RecyclingList& list, int dataIndex) override;

private:
    BattleStat::Stats battleUnitStats;
};

}  // namespace Vorn
