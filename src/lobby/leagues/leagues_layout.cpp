/*
 * Builds the league button for the home page and the window that lists the leagues. The cell
 * builders add a cell view and hand it the parts that its SetContent later fills from LeagueList's
 * entries. BuildLeagueListWindow ties the list, its templates and the opening event together.
 */
#include "lobby/leagues/leagues_layout.h"

#include "lobby/hub/list_window.h"
#include "lobby/leagues/league_list.h"

namespace Vorn {
namespace {

void BuildHeaderCell(Layout ui) {
    auto& cell = ui.Add<LeagueHeaderCellView>();
    const auto plate = ui.Panel("Plate").Fill({0, 18, 0, 0});
    auto& widget = plate.Add<LeagueWidget>();
    const auto mark = plate.Panel("Current", Surface::Highlight);
    mark.Text(Term{"LBL_LeagueCurrent"}, Theme::Outlined(25, Theme::GOLD)).At(Anchor::BOTTOM_RIGHT, {-26, 22});
    cell.currentMark = mark;

    const Layout row = plate.Row("Row", 20).Padding(Edges::Axes(24, 0));
    widget.leagueIcon = row.Image("Icon").Size(156);
    const Layout texts = row.Column("Texts", 4).Flex();
    widget.leagueName = texts.Text("Name", Theme::Outlined(46)).Align(Anchor::LEFT);
    widget.leagueTrophy = texts.Text("Trophy", Theme::Outlined(34, Theme::GOLD)).Align(Anchor::LEFT);
    cell.leagueWidget = widget;
}

void BuildUnitCell(Layout ui) {
    auto& cell = ui.Add<LeagueUnitCellView>();
    ui.Panel("Well", Surface::Inset).Fill({0, -14, 0, -14});
    // The widget sits on the grid itself, because Setup builds the cards under its own object and
    // Clear destroys that object's children. The well stands outside the grid and so survives.
    cell.leagueUnitWidget =
        ui.Grid("Units", cell.CARD, LeagueUnitWidget::COLUMNS, cell.SPACING).Add<LeagueUnitWidget>();
}

void BuildFooterCell(Layout ui) {
    const auto notice = ui.Panel("SeasonReset", Surface::Pill).Size(620, 48).Pin(Anchor::CENTER, {0, -6}).AsRow(8);
    notice.Icon("ico_refresh", 34);
    notice.Text(Term{"LBL_SeasonResetFloor"}, Theme::NOTE);
    // The view goes on the cell, not on the notice, so that hiding the notice leaves the cell
    // active.
    ui.Add<LeagueFooterCellView>().seasonResetPanel = notice;
}

// Stands in the margin above the first league.
void BuildIntroduction(Layout content) {
    const Layout row = content.Row("Introduction", 20).AlongTop(140, {40, 0, 40, ListWindow::BAR_HEIGHT + 8});
    row.Icon("ico_trophy", 104);
    row.Paragraph(Term{"LBL_LeagueIntro"}).Align(Anchor::LEFT).Flex();
}

}  // namespace

void BuildLeagueButton(Layout arena) {
    const auto button = arena.Tappable("LeagueButton").Size(350, 72).At(Anchor::BOTTOM, {0, 8});
    button.OnClick(button.Add<LeagueButton>(), &LeagueButton::OnClick);
    auto& panel = button.Add<LeaguePanel>();
    button.Panel("Plate").Fill({30, 0, 0, 0});
    // One label serves both the button and the panel. leagueTrophy stays unset, so ShowTrophy must
    // not be called on this panel.
    panel.leagueName = button->label = button.Text("Name", Theme::Outlined(30)).Fill({96, 8, 52, 2});
    panel.leagueIcon = button.Image("Icon").Size(100).Pin(Anchor::LEFT, {44, 4});
    button.Icon("ico_info", 36).At(Anchor::RIGHT, {-14, 3});
}

void BuildLeagueListWindow(Layout ui) {
    const auto window = ListWindow::Build(ui, "LeagueListWindow", Term{"LBL_Leagues"});
    auto& list = window.screen.Add<LeagueList>();
    list.scroller = window.list;
    // In the order of LeagueContent's alternatives, since GetCellView indexes by it.
    list.cellTemplates = {{{"League", BuildHeaderCell}, {"Units", BuildUnitCell}, {"Footer", BuildFooterCell}}};
    BuildIntroduction(*window.list->scrollView->content);
    // Runs at each opening, so the contents are reloaded and the list returns to the player's
    // league.
    window.screen->showStarted.Add(&list, &LeagueList::Setup);
}

}  // namespace Vorn
