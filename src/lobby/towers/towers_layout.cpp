/*
 * Builds the tower screens: the page with its upgrades, its tab, and the window that lists the
 * families. Each builder lays out objects, adds the component that drives them, and stores the
 * pieces in that component's handles, so the components find their parts already wired.
 * BuildTowerWidget and BuildTowerAttribute supply the shared parts, and their callers add what one
 * screen alone needs. The window's cells are not built with it: their builders are handed to the
 * list as templates.
 */
#include "lobby/towers/towers_layout.h"

#include "frame/gui_mgr.h"
#include "frame/scene_mgr.h"
#include "lobby/hub/list_window.h"
#include "lobby/hub/nav_widget.h"
#include "lobby/hub/small_pieces.h"
#include "lobby/hub/spark_burst.h"
#include "lobby/towers/tower_list.h"

namespace Vorn {
namespace {

Handle<TowerAttribWidget> BuildUpgradeRow(Layout rows, int idx) {
    const auto row = rows.Panel(fmt::format("Attribute{}", idx)).Height(100).AsRow().Padding({18, 10, 14, 6});
    auto& widget = row.Add<TowerAttribWidget>();
    widget.attribIcon = row.Image("Icon").Size(68);
    const Layout texts = row.Column("Texts", -2).Flex();
    widget.attribName = texts.Text("Name").Align(Anchor::LEFT);
    widget.attribLevel = texts.Text("Level", Theme::NOTE).Align(Anchor::LEFT);
    const Layout values = row.Panel("Values", Surface::Pill).Size(190, 52).AsRow(8).Padding(Edges::Axes(12, 0));
    widget.attribValue = values.Text("Value", Theme::Outlined(31));
    widget.attribNextValue = values.Text("Next", Theme::Outlined(25, Theme::GREEN));

    // The price button and the top-level text share this one box, so they occupy the same place at
    // the row's end and need no room beside each other.
    const Layout action = row.Box("Action").Size(170, 76);
    widget.upgradeButton = action.PriceButton("UpgradeButton", std::nullopt, Tone::Confirm)
                               .Height(76)
                               .OnClick(widget, &TowerAttribWidget::OnClickUpgrade);
    widget.upgradeMaxTxt = action.Text(Term{"LBL_TopLevel"}, Theme::Outlined(34, Theme::GOLD));
    return widget;
}

// The caller adds `detail` beforehand, because the button is stored in it and its click goes to
// it. The returned piece lets the caller adjust the size: the page sets a width of 380, while the
// list's cell leaves the size to its grid.
Piece<Button> BuildEvolveButton(Layout parent, TowerDetailWidget& detail) {
    const auto button = parent.PriceButton("EvolveButton", Term{"LBL_Evolve"}, Tone::Special);
    detail.towerEvolveButton = button;
    return button.With<Pulse>(1.04f, 0.9f).OnClick(detail, &TowerDetailWidget::OnClickEvolve);
}

void BuildHeaderCell(Layout ui) {
    auto& cell = ui.Add<TowerHeaderCellView>();
    const auto plate = ui.Panel("Plate");
    // The inset of 290 on the right keeps the picture clear of the buttons: their box is 230 wide
    // and stands 44 from the edge, which takes 274 and leaves a gap of 16.
    const Layout stage = plate.Box("Stage").Fill({20, 16, 290, 12});
    stage.Rays(330, Theme::MIST.WithAlpha(0.3f));
    const auto card = BuildTowerWidget(stage, 36);
    cell.towerWidget = card;
    const Layout action = plate.Box("Action").Size(230, Theme::BUTTON_HEIGHT).At(Anchor::RIGHT, {-44, 0});
    // The two buttons lie on top of each other in the box. This works because
    // TowerWidget::SetContent shows one for an owned tower and the other for a tower on sale,
    // never both.
    card->towerUseButton = action.Button("UseButton", Term{"LBL_Use"}).OnClick(*card, &TowerWidget::OnClickUse);
    card->towerBuyButton =
        action.PriceButton("BuyButton", Term{"LBL_TowerBuy"}).OnClick(*card, &TowerWidget::OnClickBuy);
}

void BuildAttribCell(Layout ui) {
    auto& cell = ui.Add<TowerAttribCellView>();
    const auto plate = ui.Panel("Plate").Fill({0, 0, 0, 4});
    cell.towerDesc = plate.Text("Description", Theme::Outlined(25)).Wrap().AlongTop(74, {24, 0, 24, 12});
    // Five attributes and the evolve button make six cells, which fill two rows of three. Two rows
    // of 84 and the gap of 8 give the height of 176. A larger TOWER_ATTRIBUTE_ROWS would start a
    // third row, so this height and TowerAttribCellView::HEIGHT would have to grow with it.
    const auto grid = plate.Grid("Attributes", {214, 84}, 3, 8).AlongBottom(176, {0, 20, 0, 0});
    auto& detail = grid.Add<TowerDetailWidget>();
    for (int i = 0; i < TOWER_ATTRIBUTE_ROWS; ++i) detail.towerAttribWidgets.push_back(BuildTowerAttribute(grid));
    BuildEvolveButton(grid, detail);
    cell.towerDetailWidget = detail;
}

// The view keeps the base's empty SetContent, so this cell is nothing but a strip of space.
void BuildFooterCell(Layout ui) {
    ui.Add<TowerFooterCellView>();
}

void BuildSideButtons(Layout stage) {
    const auto view = BuildSideButton(stage, "TowerViewerButton", "ico_eye", Term{"LBL_TowerView"});
    view.At(Anchor::TOP_LEFT, {6, -6})->onClick.Add(&*view, [] { SceneMgr::Instance()->ChangeScene("~Tower"); });
    const auto list = BuildSideButton(stage, "TowerListButton", "ico_tower", Term{"LBL_TowerChange"});
    // The name must match the one in BuildTowerListWindow, and TowerWidget hides the window by the
    // same name.
    list.At(Anchor::TOP_RIGHT, {-6, -6})->onClick.Add(&*list, [] { GuiMgr::ShowElement("TowerListWindow", true); });
}

}  // namespace

Piece<TowerWidget> BuildTowerWidget(Layout parent, float fontSize) {
    // This strip at the bottom belongs to the name: the glow and the picture start above it, and
    // the tier sits on its upper edge. A font size of 48 reserves 62.4.
    const float nameHeight = fontSize * 1.3f;
    const Layout card = parent.Box("TowerWidget");
    auto& look = card.Add<TowerInfoWidget>();
    card.Image("Glow", "UI/kit/glow").Tint(Theme::MIST.WithAlpha(0.55f)).Fill({0, nameHeight, 0, 0});
    look.icon = card.Image("Icon").Fill({0, nameHeight, 0, 0});
    look.tier = UnitStar::Build(card, fontSize).At(Anchor::BOTTOM, {0, nameHeight});
    look.nameTxt = card.Text("Name", Theme::Outlined(fontSize)).AlongBottom(nameHeight);
    auto& widget = card.Add<TowerWidget>();
    // The use and buy buttons stay unset here. BuildHeaderCell adds them for the list, and
    // SetContent tests each handle before it touches the button.
    widget.look = look;
    return {card, widget};
}

// Leaves attribNextValue, upgradeButton and upgradeMaxTxt unset, unlike BuildUpgradeRow, so code
// in TowerAttribWidget that serves both kinds of row has to allow for their absence.
Piece<TowerAttribWidget> BuildTowerAttribute(Layout parent) {
    const auto row = parent.Panel("Attribute", Surface::Inset).AsRow(6).Padding(Edges::Axes(10, 4));
    auto& widget = row.Add<TowerAttribWidget>();
    widget.attribIcon = row.Image("Icon").Size(44);
    const Layout texts = row.Column("Texts", -2).Flex();
    widget.attribName = texts.Text("Name", Theme::NOTE).Align(Anchor::LEFT);
    const Layout values = texts.Row("Values", 4);
    widget.attribValue = values.Text("Value", Theme::Outlined(26)).Align(Anchor::LEFT).Flex();
    widget.attribLevel = values.Text("Level", Theme::Outlined(18, Theme::GOLD));
    return {row, widget};
}

void BuildTowerMenu(Layout page) {
    const Layout column = page.Column("TowerInfoPanel", 10).Fill({0, 26, 0, 12}).Width(690);
    auto& panel = column.Add<TowerInfoPanel>();
    const Layout stage = column.Box("Stage").Flex();
    stage.Rays(760, Theme::BLUE.WithAlpha(0.3f));
    panel.towerWidget = BuildTowerWidget(stage, 48);
    BuildSideButtons(stage);

    const Layout rows = column.Column("Attributes", 6);
    auto& detail = rows.Add<TowerDetailWidget>();
    // Counting from 1 affects the object names alone: "Attribute1" is still element 0 of
    // towerAttribWidgets.
    for (int idx = 1; idx <= TOWER_ATTRIBUTE_ROWS; ++idx)
        detail.towerAttribWidgets.push_back(BuildUpgradeRow(rows, idx));
    BuildEvolveButton(rows, detail).Width(380);
    // The order of the colours fixes the index of each burst: red is 0, blue 1, green 2, gold 3
    // and purple 4. Code that picks a burst by index depends on it. They are built on the stage,
    // so they appear at the tower and not at the row that was pressed.
    for (const Color energy : {Theme::RED, Theme::BLUE, Theme::GREEN, Theme::GOLD, Theme::PURPLE})
        detail.towerUpgradeFxs.push_back(BuildSparkBurst(stage, energy));
    panel.towerDetailWidget = detail;
}

void BuildTowerTab(Layout bar) {
    const auto tab = BuildNavTab(bar, "TowerMenu", "ico_tower", Term{"LBL_Towers"});
    // TowerMenu takes the badge in its constructor, so the tab has to exist with its badge before
    // this.
    tab.Add<TowerMenu>(*tab->badge);
}

void BuildTowerListWindow(Layout ui) {
    const auto window = ListWindow::Build(ui, "TowerListWindow", Term{"LBL_Towers"});
    auto& list = window.screen.Add<TowerList>();
    list.scroller = window.list;
    // The order must follow the alternatives of TowerContent, since a template is found by the
    // kind of content: header 0, attributes 1, footer 2. Reordering one without the other would
    // give content to the wrong view.
    list.cellTemplates = {{{"Tower", BuildHeaderCell}, {"Attributes", BuildAttribCell}, {"Gap", BuildFooterCell}}};
    window.screen->showStarted.Add(&list, &TowerList::Setup);
}

}  // namespace Vorn
