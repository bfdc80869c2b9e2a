/*
 * Builds the top bar's objects and fills in the TopWidget's handles and counters. BuildTopWidget
 * adds the component first, since the helpers write to it, then lays a row of currencies over a
 * status area. The player panel, the energies and the page titles share that area, and TopWidget
 * shows and hides its panels by the screen names given here. The pages must be in the canvas
 * before this runs.
 */
#include "frame/gui_mgr.h"
#include "lobby/hub/nav_widget.h"
#include "lobby/hub/top_widget.h"

namespace Vorn {
namespace {

constexpr float SECOND_ROW = 72;
constexpr float CORNER_BUTTON = 68;

Piece<Label> AddCounter(TopWidget& top, Layout row, ResourceType type, const char* name, const char* icon) {
    const auto counter = row.Counter(name, icon).Flex();
    // The icon is found under its sprite name and becomes what RewardTarget hands out. Without
    // this entry Find returns null for the resource.
    top.counters.push_back({type, counter, counter.GetObject().Find(icon)});
    return counter;
}

// A counter whose plus opens the screen where more is to be had.
void AddCurrency(TopWidget& top, Layout row, ResourceType type, const char* name, const char* icon, const char* shop) {
    const auto counter = AddCounter(top, row, type, name, icon).Padding({48, 0, 46, 0});
    const auto plus = counter.IconButton("Plus", "ico_plus", 50, Tone::Confirm).Pin(Anchor::RIGHT, {-18, 0});
    plus->extraReach = 10;
    // The lambda keeps the bare pointer, so shop must outlive the button, as a string literal
    // does.
    plus->onClick.Add(top, [shop] { GuiMgr::ShowElement(shop, true); });
}

void BuildPlayerPanel(TopWidget& top, Layout area) {
    const auto panel = area.Screen("PlayerPanel").AsRow(10).Shown();
    const auto level = panel.Icon("ico_level", 68);
    top.userLevelText = level.Text("Level", Theme::BODY).Fill(Edges::All(14));

    const Layout column = panel.Column("Player", 2).Flex();
    top.userName = column.Text("UserName", Theme::Outlined(26)).Literal().Align(Anchor::LEFT);
    top.expBar = column.Bar("ExpBar", Theme::BLUE, true).Height(30);
    panel.Box("Gap").Size(12);
    // Not in counters, so UpdateTrophy fills it rather than Redraw.
    top.trophyAmountText = panel.Counter("Trophy", "ico_trophy").Width(160);
}

void BuildStonePanel(TopWidget& top, Layout area) {
    const auto panel = area.Screen("StonePanel").AsRow(16).Padding({10, 0, 0, 0});
    using enum ResourceType;
    for (const auto& [type, name, icon] : {std::tuple{RedEnergy, "Red", "ico_energy_red"},
                                           {BlueEnergy, "Blue", "ico_energy_blue"},
                                           {GreenEnergy, "Green", "ico_energy_green"},
                                           {YellowEnergy, "Yellow", "ico_energy_yellow"},
                                           {PurpleEnergy, "Purple", "ico_energy_purple"}}) {
        AddCounter(top, panel, type, name, icon).Padding({38, 0, 8, 0});
        // back() is the entry that AddCounter has just pushed, so this must follow it directly.
        Layout{*top.counters.back().icon}.Size(46).Pin(Anchor::LEFT, {13, 0});
    }
}

// Names a page that shows neither the player nor the energies up here.
void BuildPageTitle(TopWidget& top, Layout area, const std::string& page, std::string_view icon, const Term& title) {
    const auto panel = area.Screen(page + "Title").AsRow().Align(Anchor::LEFT);
    panel.Icon(icon, 60);
    panel.Text(title, Theme::TITLE);
    // The page is looked up by name under the nearest canvas and dereferenced at once, so
    // BuildPages has to run first. "UnitMenu" gets the title screen "UnitMenuTitle".
    Screen& pageScreen = *area->GetInParents<Canvas>()->GetObject().Find(page)->Get<Screen>();
    // Captures the title's screen object itself, not the local panel, which is gone when the event
    // fires.
    pageScreen.showStarted.Add(top, [&shown = *panel] { shown.Show(); });
    pageScreen.hideStarted.Add(top, [&shown = *panel] { shown.Hide(); });
}

void BuildCornerButtons(TopWidget& top, Layout corner) {
    const auto settings =
        corner.Screen("SettingPanel").Shown().IconButton("SettingButton", "ico_settings", CORNER_BUTTON);
    settings->onClick.Add(top, [] { GuiMgr::ShowElement("SettingWindow", true); });
    const auto close = corner.Screen("ClosePanel").IconButton("HomeButton", "ico_back", CORNER_BUTTON, Tone::Danger);
    // Looked up at click time, as the nav widget is built after this bar.
    close->onClick.Add(top, [] { Lobby::Instance()->NavWidget->InvokeHomeButtonClick(); });
}

}  // namespace

void BuildTopWidget(Layout ui) {
    const Layout bar = ui.Box("TopWidget").AlongTop(TopWidget::HEIGHT).With<PointerTarget>();
    auto& top = bar.Add<TopWidget>();
    // The plate reaches up behind a notch.
    bar.Image("Plate", "UI/lobby/bar").Fill({-200, 0, -200, -160});

    const Layout currencies = bar.Row("Currencies", 30).AlongTop(56, {26, 0, 22, 10});
    AddCurrency(top, currencies, ResourceType::Money, "Money", "ico_gold1", "ExchangeWindow");
    AddCurrency(top, currencies, ResourceType::Cash, "Cash", "ico_gem2", "ExchangeWindow");
    AddCounter(top, currencies, ResourceType::Key, "Key", "ico_key").Flex(0.7f);

    // The right margin is 68 + 28 = 96: the corner button, its inset of 14 and another 14 as a
    // gap.
    const Layout area = bar.Box("Status").AlongBottom(SECOND_ROW, {12, 8, CORNER_BUTTON + 28, 0});
    BuildPlayerPanel(top, area);
    BuildStonePanel(top, area);
    BuildPageTitle(top, area, "UnitMenu", "ico_units", Term{"LBL_Units"});
    BuildPageTitle(top, area, "ClanMenu", "ico_friends", Term{"LBL_Friends"});
    BuildCornerButtons(top, bar.Box("Corner").Size(CORNER_BUTTON).At(Anchor::BOTTOM_RIGHT, {-14, 10}));
}

}  // namespace Vorn
