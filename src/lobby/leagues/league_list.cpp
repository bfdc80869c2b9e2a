/*
 * Fills the league button on the home page and the scrolling list of leagues. LeagueList turns the
 * league data into a flat run of header, unit and footer entries, and the recycling list asks it
 * for an entry's size and cell. The variant's index picks the cell template, and the cell reads
 * its own alternative back out. LeaguePanel shows the player's league and follows the User topic.
 */
#include "lobby/leagues/league_list.h"

#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "frame/ui/small_widgets.h"
#include "lobby/hub/list_window.h"
#include "session/session_mgr.h"

namespace Vorn {

void LeagueWidget::Setup(const Ref<LeagueData>& data) {
    leagueData = data;
    SetContent();
}

void LeagueWidget::SetContent() {
    // With no league the last name and badge stay as they are.
    if (!leagueData) return;
    leagueName->SetTerm({Global::STR_UI + leagueData->Name});
    AsyncLoader::Load(GetObject(), *leagueIcon, Global::RES_UI_ICON + leagueData->Icon);
}

// Kept apart from SetContent because the home page's panel has no trophy label. A negative minimum
// hides the label.
void LeagueWidget::ShowTrophy() {
    if (!leagueData) return;
    leagueTrophy->GetObject().SetActive(leagueData->LeaguePointMin >= 0);
    leagueTrophy->SetText(Helpers::GetTrophyString(leagueData->LeaguePointMin));
}

void LeaguePanel::OnFirstFrame() {
    LobbyTopics::Register(LobbyTopic::User, this);
    OnRefresh();
}

void LeaguePanel::OnRefresh() {
    Setup(SessionMgr::Instance()->GetUserLeagueData());
}

void LeagueButton::OnClick() {
    if (GuiMgr::IsShown("DisplayWindow") || GuiMgr::IsShown("SearchWindow")) return;
    GuiMgr::ShowElement("LeagueListWindow", true);
}

void LeagueUnitWidget::Setup(const std::vector<Ref<UnitData>>& units) {
    // Cells are recycled, so the cards of the league shown before must go first.
    Clear();
    for (const Ref<UnitData>& unit : units) {
        const auto card = UnitWidget::Build(GetObject());
        card->Setup(unit);
        card->SetGrayscale();
    }
}

void LeagueHeaderCellView::SetContent(const LeagueContent& content) {
    const Ref<LeagueData>& league = std::get<LeagueHeader>(content).leageData;
    leagueWidget->Setup(league);
    leagueWidget->ShowTrophy();
    currentMark->SetActive(league->Id == SessionMgr::Instance()->sessionUserInfo->LeagueId);
}

float LeagueUnitCellView::GetHeight(int unitCount) {
    const int fullRows = unitCount / LeagueUnitWidget::COLUMNS;
    return CARD.y + static_cast<float>(fullRows) * (CARD.y + SPACING);
}

void LeagueUnitCellView::SetContent(const LeagueContent& content) {
    leagueUnitWidget->Setup(std::get<LeagueUnit>(content).unitList);
}

void LeagueFooterCellView::SetContent(const LeagueContent& content) {
    // Hides only the notice; the cell keeps its full HEIGHT in the list.
    seasonResetPanel->SetActive(std::get<LeagueFooter>(content).resetTrophy > 0);
}

void LeagueList::Setup() {
    constexpr int BOTTOM_OFFSET = 438;
    scroller->padding = {0, DepthAboveMiddle(*scroller, BOTTOM_OFFSET), 0, DepthAboveMiddle(*scroller, OFFSET)};
    // The entries must be in place before SetSource, which makes them the list's content, and
    // before Snap, which searches them.
    LoadContents();
    scroller->SetSource(this);
    Snap();
}

void LeagueList::LoadContents() {
    const auto* data = DataMgr::Instance();
    leagueContents.clear();
    for (const Ref<LeagueData>& league : data->Leagues()) {
        // A footer stands between two leagues and carries the InitTrophy of the one that follows.
        // Three leagues give header, units, footer, header, units, footer, header, units: eight
        // entries.
        if (!leagueContents.empty()) leagueContents.emplace_back(LeagueFooter{league->InitTrophy});
        leagueContents.emplace_back(LeagueHeader{league});
        leagueContents.emplace_back(LeagueUnit{data->GetLeagueUnitData(league->Id)});
    }
}

void LeagueList::Snap() {
    const auto current = SessionMgr::Instance()->GetUserLeagueData();
    // Without a current league the loop never starts and the list is not snapped. The second
    // league's header is entry 3.
    for (int i = 0; current && i < GetNumberOfCells(); ++i) {
        const auto* header = std::get_if<LeagueHeader>(&leagueContents[i]);
        if (header && header->leageData->Id == current->Id) return SnapAboveMiddle(*scroller, i, OFFSET);
    }
}

float LeagueList::GetCellViewSize(int dataIndex) {
    const LeagueContent& content = leagueContents[dataIndex];
    if (const auto* units = std::get_if<LeagueUnit>(&content))
        return LeagueUnitCellView::GetHeight(static_cast<int>(units->unitList.size()));
    return std::holds_alternative<LeagueHeader>(content) ? LeagueHeaderCellView::HEIGHT : LeagueFooterCellView::HEIGHT;
}

CellView& LeagueList::GetCellView(RecyclingList& list, int dataIndex) {
    const LeagueContent& content = leagueContents[dataIndex];
    // std::get in the cells throws on the wrong kind, so cellTemplates must keep the variant's
    // order.
    auto& cell = list.GetCell<LeagueCellView>(cellTemplates[content.index()]);
    cell.SetContent(content);
    return cell;
}

}  // namespace Vorn
