/*
 * Builds the profile dialog: a deck panel with a tower and units, and below it four rows of
 * statistics. Each builder adds a component to its panel, binds the component's handles and
 * returns it, so that the caller can store it one level up. No user data is read here; it arrives
 * through the Setup methods.
 */
#include "lobby/profile/profile_layout.h"

#include "lobby/towers/towers_layout.h"
#include "session/deck/user_deck.h"

namespace Vorn {
namespace {

Handle<UserTowerDeck> BuildTowerDeck(Layout column) {
    const auto panel = column.Panel("TowerDeck").Height(256).AsRow(4).Padding({8, 14, 12, 10});
    auto& deck = panel.Add<UserTowerDeck>();
    deck.towerWidget = BuildTowerWidget(panel, 25).Flex();
    const auto grid = panel.Grid("Attributes", {206, 72}, 2, 6);
    // The order counts: UserTowerDeck::Setup gives the widget at index i the attribute i + 1.
    for (int i = 0; i < TOWER_ATTRIBUTE_ROWS; ++i) deck.towerAttribWidgets.push_back(BuildTowerAttribute(grid));
    return deck;
}

Handle<UserUnitDeck> BuildUnitDeck(Layout column) {
    const auto panel = column.Panel("UnitDeck", Surface::Inset).AsRow(10).Padding(Edges::Axes(0, 16));
    auto& deck = panel.Add<UserUnitDeck>();
    // UserUnitDeck::Setup loops over these widgets, so the number made here also decides how many
    // units it reads from the deck.
    for (int i = 0; i < UserDeck::USER_DECK_UNIT_MAX; ++i)
        deck.unitWidgets.push_back(UnitWidget::Build(panel).Size(112, 138));
    return deck;
}

Handle<UserStatWidget> BuildStat(Layout column, std::string_view icon) {
    const auto row = column.Panel("Stat", Surface::Inset).Height(66).AsRow().Padding(Edges::Axes(18, 0));
    auto& stat = row.Add<UserStatWidget>();
    row.Icon(icon, 48);
    stat.nameTxt = row.Text("Name").Align(Anchor::LEFT).Flex();
    stat.valueTmt = row.Text("Value", Theme::Outlined(32, Theme::GOLD));
    return stat;
}

}  // namespace

Handle<UserDeckPanel> BuildUserDeckPanel(Layout window) {
    const Layout column = window.Column("UserDeckPanel", 10);
    auto& panel = column.Add<UserDeckPanel>();
    panel.towerDeck = BuildTowerDeck(column);
    panel.unitDeck = BuildUnitDeck(column);
    return panel;
}

void BuildUserDialog(Layout ui) {
    const auto window = ui.Window("UserDialog", Term{}, {.width = DECK_WINDOW_WIDTH});
    auto& dialog = window.Add<UserDialog>();
    dialog.titleTxt = window.title;
    // The title will carry a user's name, which is free text and must be shown as it stands.
    dialog.titleTxt->style.literal = true;
    dialog.deckPanel = BuildUserDeckPanel(window);

    const Layout column = window.Column("Stats", 6);
    auto& stats = column.Add<UserStatsPanel>();
    // Icons are fixed here, but names and values come from UserStatsPanel::Setup, so both places
    // must keep the same order: battles, puzzles, adventure, challenge.
    stats.stat1 = BuildStat(column, "ico_battle");
    stats.stat2 = BuildStat(column, "ico_rainbow");
    stats.stat3 = BuildStat(column, "ico_adventure");
    stats.stat4 = BuildStat(column, "ico_challenge");
    dialog.statsPanel = stats;
}

}  // namespace Vorn
