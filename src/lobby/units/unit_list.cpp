/*
 * Filters the session's units down to those not in use, sorts them and serves them in rows of four
 * to a recycling scroll list. LoadContents rebuilds, sorts and relabels in one go, and the
 * scroller then asks for its cells through GetNumberOfCells and GetCellView. The scroller has no
 * source until Setup has run, so Guide, which needs a card at once, calls Setup itself. The list
 * gives way to the use panel in Hide and comes back in Show.
 */
#include "lobby/units/unit_list.h"

#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "gamedata/rows.h"
#include "lobby/hub/lobby.h"
#include "lobby/hub/nav_widget.h"
#include "lobby/units/unit_deck.h"
#include "lobby/units/unit_dialog.h"
#include "session/session_mgr.h"
#include "widgets/control_helpers.h"

namespace Vorn {
namespace {

// By UnitSortType.
constexpr std::array SORT_TERMS{"LBL_UnitByRarityDescending", "LBL_UnitByRarity", "LBL_UnitByCost",
                                "LBL_UnitByElement"};

}  // namespace

// Cost and element decide only when they differ. Ties fall through to the star comparison,
// ascending for every order but StarDescending, which flips the sign.
bool SortsBefore(UnitSortType order, const UnitData& a, const UnitData& b) {
    if (order == UnitSortType::Move && a.Cost != b.Cost) return a.Cost < b.Cost;
    if (order == UnitSortType::Element && a.ElementalType != b.ElementalType) return a.ElementalType < b.ElementalType;
    const int byStar = DataMgr::SortByStar(a, b);
    return order == UnitSortType::StarDescending ? byStar > 0 : byStar < 0;
}

void UnitCellView::SetData(std::span<const Ref<UnitInfo>> units) {
    const UserSession& storage = SessionMgr::Instance()->UserSession();
    for (size_t i = 0; i < unitWidgetList.size(); ++i) {
        const Ref<UnitInfo> unit = i < units.size() ? units[i] : nullptr;
        unitWidgetList[i]->SetInfo(unit->Seq);
        unitWidgetList[i]->SetNewEffect(storage.IsNewUnitGroup(unit->Group), true);
    }
}

void UnitCellView::RefreshCellView() {
    for (UnitInfoWidget* card : unitWidgetList) card->Unpin();
}

void UnitCellView::Snap() {
    constexpr float FAR_AHEAD = 400;
    constexpr float VIEW_OFFSET = 0.9f;
    const RecyclingList& list = *GetObject().GetInParents<RecyclingList>();
    ScrollView& view = *list.scrollView;
    const float position = list.PositionOf(dataIndex);
    Log::Info("{} {}", position, view.Position());
    // Rows behind the view or less than 400 ahead stay put. With the row at 1000, the view at 500
    // and a view length of 800, it glides to 1000 + HEIGHT - 720, so the row ends at nine tenths
    // of the view.
    if (position - view.Position() > FAR_AHEAD) view.GlideTo(position + HEIGHT - VIEW_OFFSET * view.ViewLength());
}

void UnitList::OnCreated() {
    Lobby::Instance()->UnitList = this;
    LobbyTopics::Register(LobbyTopic::Unit, this);
    element = GetObject().GetInParents<Screen>();
}

void UnitList::Setup() {
    // Both the first frame and Guide call this, in either order; exchange lets just the first call
    // through.
    if (std::exchange(initialized, true)) return;
    LoadContents();
    scroller->SetSource(this);
}

void UnitList::OnRefresh() {
    LoadContents();
    scroller->ReloadInPlace();
}

void UnitList::LoadContents() {
    const auto* session = SessionMgr::Instance();
    // When nobody is logged in no unit passes, so the list is empty and the note shows.
    unitList = RowsWhere(session->UnitInfoList, [session](const UnitInfo& unit) {
        return session->IsLoggedIn() && !session->IsUnitInUse(unit.Seq);
    });
    emptyNote->SetActive(unitList.empty());
    SortUnits();
}

void UnitList::SortUnits() {
    const auto* data = DataMgr::Instance();
    // The sort is stable: units that compare equal keep the order they have in the session's list.
    std::ranges::stable_sort(unitList, [&](const Ref<UnitInfo>& a, const Ref<UnitInfo>& b) {
        return SortsBefore(unitSortType, *data->GetUnitData(a->UnitId), *data->GetUnitData(b->UnitId));
    });
    SetSortTxt();
}

void UnitList::SetSortTxt() {
    unitSortTrm->SetTerm({SORT_TERMS[static_cast<size_t>(unitSortType)]});
}

void UnitList::NextSortUnits() {
    // Wraps by the number of terms, so each sort type needs its term: Element is 3, and (3 + 1) %
    // 4 leads back to StarDescending.
    unitSortType = static_cast<UnitSortType>((static_cast<size_t>(unitSortType) + 1) % SORT_TERMS.size());
}

void UnitList::OnNextSort() {
    NextSortUnits();
    OnRefresh();
}

void UnitList::Show() {
    element->Show(true);
    scroller->RefreshActiveCells();
}

void UnitList::Hide(const Ref<UnitInfo>& info, std::optional<Vec3> t) {
    // A deck card may still be pinned for the unit that was in hand before.
    Lobby::Instance()->UnitDeck->Refresh();
    GuiMgr::ShowElement("UnitUsePanel");
    Lobby::Instance()->UnitUsePanel->Setup(info, t);
    element->Hide(true);
}

UnitInfoWidget* UnitList::Frist() const {
    // The cast also turns a missing cell into null, so one test covers both cases.
    const auto* row = dynamic_cast<UnitCellView*>(scroller->ActiveCell(0));
    return row ? &row->First() : nullptr;
}

int UnitList::GetNumberOfCells() {
    return Helpers::GetNumCells(static_cast<int>(unitList.size()), UNITS_PER_CELL);
}

CellView& UnitList::GetCellView(RecyclingList& list, int dataIndex) {
    auto& row = list.GetCell<UnitCellView>(unitCellViewTemplate);
    // The span runs from the row's first unit to the end of the list, and SetData takes no more
    // than it has cards. With 9 units, row 2 starts at unit 8 and holds one.
    row.SetData(std::span{unitList}.subspan(static_cast<size_t>(dataIndex) * UNITS_PER_CELL));
    return row;
}

void UnitListPanel::OnCreated() {
    Lobby::Instance()->UnitListPanel = this;
}

void UnitListPanel::Guide() {
    if (guide) return guide->GetObject().SetActive(true);
    unitList->Setup();
    // The first card can be found only once the list has laid out its cells, so this comes before
    // Frist.
    unitList->Scroller().Reload();
    UnitInfoWidget* first = unitList->Frist();
    if (!first) return Lobby::Instance()->NavWidget->Guide("HomeMenu", true);

    guide = ArrowGuide::Create(GetObject(), first->GetObject());
    guide->Setup(173, 300, true);
    first->OnClickEvent.Add(guide, [this] { OnClick(); });
}

void UnitListPanel::OnClick() {
    // Clears the handle before destroying the arrow, so that a later Guide builds a new one
    // instead of activating this one.
    std::exchange(guide, nullptr)->GetObject().Destroy();
    GuiMgr::GetElement<UnitDialog>(UnitDetailWidget::SCREEN)->GuideUpgradeButton();
}

void UnitMenu::Setup() {
    badgeWidget->SetColor(BadgeWidget::BadgeColor::Red);
    ShowCount(*badgeWidget, SessionMgr::Instance()->GetNewUnitCount());
}

}  // namespace Vorn
