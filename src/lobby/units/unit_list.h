#pragma once

#include "lobby/hub/arrow_guide.h"
#include "session/lobby_topics.h"
#include "widgets/unit_info_widget.h"

namespace Vorn {

enum class UnitSortType { StarDescending, Star, Move, Element };

// Whether `a` comes before `b` in that order.
bool SortsBefore(UnitSortType order, const UnitData& a, const UnitData& b);

// One row of the unit list.
class UnitCellView : public CellView {
public:
    static constexpr int UNIT_PER_CELL = 4;
    static constexpr float HEIGHT = UnitInfoWidget::SIZE.y + 10;

    std::vector<Handle<UnitInfoWidget>> unitWidgetList;

    void SetData(std::span<const Ref<UnitInfo>> units);
    void RefreshCellView() override;
    UnitInfoWidget& First() const { return *unitWidgetList.front(); }
    // Brings a row that lies far ahead into view.
    void Snap();
};

// The owned units that are not in the deck.
class UnitList : public Component, public IListSource, public IRefreshable {
public:
    static constexpr int UNITS_PER_CELL = UnitCellView::UNIT_PER_CELL;

    Template unitCellViewTemplate;
    Handle<RecyclingList> scroller;
    Handle<Label> unitSortTrm;
    Handle<Object> emptyNote;

    void Setup();
    void OnRefresh() override;
    void OnNextSort();

    void Show();
    // Gives way to the use panel, with that unit in hand.
    void Hide(const Ref<UnitInfo>& info, std::optional<Vec3> t = std::nullopt);

    RecyclingList& Scroller() const { return *scroller; }
    ScrollView& ScrollRect() const { return *scroller->scrollView; }
    // The first card; null when the list is empty or scrolled past it.
    UnitInfoWidget* Frist() const;

    int GetNumberOfCells() override;
    float GetCellViewSize(int) override { return UnitCellView::HEIGHT; }
    CellView& GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override { Setup(); }
    void LoadContents();
    void SortUnits();
    void SetSortTxt();
    void NextSortUnits();

    Handle<Screen> element;
    std::vector<Ref<UnitInfo>> unitList;
    UnitSortType unitSortType = UnitSortType::StarDescending;
    bool initialized = false;
};

// Starts the walkthrough of the unit menu, which the unit dialog and the use panel carry on.
class UnitListPanel : public Component {
public:
    Handle<UnitList> unitList;

    void Guide();

private:
    void OnCreated() override;
    void OnClick();

    Handle<ArrowGuide> guide;
};

// On the menu's tab: counts the new units.
class UnitMenu : public Component, public IRefreshable {
public:
    explicit UnitMenu(BadgeWidget& badge) : badgeWidget(badge) {}

    void Setup();
    void OnRefresh() override { Setup(); }

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::UnitMenu, this); }
    void OnFirstFrame() override { Setup(); }

    Handle<BadgeWidget> badgeWidget;
};

}  // namespace Vorn
