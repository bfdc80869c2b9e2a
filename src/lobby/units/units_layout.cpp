/*
 * Builds the unit page, its navigation tab and the unit dialog, and wires their widgets to the
 * components that run them. The page stacks the deck over an area that the collection list and the
 * use panel share, the list being shown at first. Each builder adds a component and then fills its
 * handles with the widgets it creates, so the components rely on these functions for every handle
 * set here. Screen names matter, since other code opens the screens by them.
 */
#include "lobby/units/units_layout.h"

#include "frame/app.h"
#include "lobby/hub/lobby.h"
#include "lobby/hub/nav_widget.h"
#include "lobby/hub/small_pieces.h"
#include "lobby/hub/spark_burst.h"
#include "lobby/units/unit_deck.h"
#include "lobby/units/unit_dialog.h"
#include "lobby/units/unit_list.h"
#include "session/deck/user_session.h"

namespace Vorn {
namespace {

// The page leaves this much of the canvas on either side, and so takes what a wider screen gives.
constexpr float PAGE_MARGIN = 8;
// Also sets where the area below begins, so the deck can grow or shrink without overlapping the
// list.
constexpr float DECK_HEIGHT = 312;
constexpr float HEADER_HEIGHT = 68;

// Presets count from 0 in code and from 1 on their labels. The select marks are pushed in the same
// order, so selects[idx] belongs to button idx.
void BuildPresets(Layout header) {
    auto& presets = header.Add<UnitPresets>();
    for (int idx = 0; idx < UserSession::DECK_PRESET_COUNT; ++idx) {
        const auto button = header.Button(fmt::format("Preset{}", idx), Tone::Neutral).Size(84, 64);
        button->clickSound = Theme::TAB_SOUND;
        presets.selects.push_back(button.Image("Select", Theme::SpriteOf(Tone::Pay)).Fill());
        button.Text("Label", Theme::HEADING)->SetNumber(idx + 1);
        // The index is captured by value because the handler runs long after the loop variable is
        // gone.
        button->onClick.Add(presets, [&presets, idx] { presets.OnClick(idx); });
    }
}

void BuildDeck(Layout menu) {
    constexpr Vec2 CARD{128, 200};
    constexpr float SLOTS_MARGIN = 18;
    const auto panel = menu.Panel("UnitDeck").AlongTop(DECK_HEIGHT);
    auto& deck = panel.Add<UnitDeck>();
    const Layout header = panel.Row("Header", 8).AlongTop(HEADER_HEIGHT, {20, 0, 18, 12});
    header.Icon("ico_battle", 54);
    header.Text(Term{"LBL_Deck"}, Theme::HEADING).Align(Anchor::LEFT).Flex();
    BuildPresets(header);

    // Not in a row: a magnified card changes places with its siblings to be drawn over them. Each card keeps the
    // middle of its fifth of the width, so that a wide screen spreads them as it widens the panel.
    const Layout slots = panel.Box("Slots").Fill(Edges::Axes(SLOTS_MARGIN, 0));
    constexpr int SLOTS = UserDeck::USER_DECK_UNIT_MAX;
    for (int slot = 0; slot < SLOTS; ++slot) {
        const auto card = UnitInfoWidget::Build(slots, fmt::format("Slot{}", slot)).Size(CARD.x, CARD.y);
        // With five slots the centres fall at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width. The
        // vertical offset is half the card's height plus 20, here 120.
        card.Pin({(static_cast<float>(slot) + 0.5f) / SLOTS, 0}, {0, CARD.y / 2 + 20});
        // Deck cards get both behaviours; the cards of the collection get the info slot alone.
        EnableDeckSlot(*card);
        EnableInfoSlot(*card);
        deck.unitInfoWidgets.push_back(card);
    }
}

void BuildUnitRow(Layout row) {
    // The gaps take what the width leaves: they are 18 on the narrowest screen, and wider ones spread the cards.
    row.AsRow(0).Align(Anchor::LEFT).Padding(Edges::Axes(25, 0));
    auto& cell = row.Add<UnitCellView>();
    for (int i = 0; i < UnitCellView::UNIT_PER_CELL; ++i) {
        // Spacers go between cards only: four cards have three gaps, and the outer edges keep
        // their padding of 25.
        if (i > 0) row.Spacer();
        const auto card = UnitInfoWidget::Build(row, fmt::format("Card{}", i));
        EnableInfoSlot(*card);
        // SetData walks this vector, so its order is the order in which units fill the row.
        cell.unitWidgetList.push_back(card);
    }
}

void BuildListPanel(Layout area) {
    const auto screen = area.Screen("UnitListPanel").Shown();
    auto& list = screen.Add<UnitList>();
    // Both components sit on the same screen, and the panel reaches the list through this handle
    // when it starts the guide.
    screen.Add<UnitListPanel>().unitList = list;

    const Layout header = screen.Row("Header", 8).AlongTop(HEADER_HEIGHT, Edges::Axes(18, 0));
    header.Icon("ico_card", 54);
    header.Text(Term{"LBL_Collection"}, Theme::HEADING).Align(Anchor::LEFT).Flex();
    const auto sort = header.Button("SortButton", Tone::Neutral).Size(250, 64).OnClick(list, &UnitList::OnNextSort);
    sort.Icon("ico_refresh", 34);
    // One label serves both as the button's own and as the one SetSortTxt rewrites on every load.
    list.unitSortTrm = sort->label = sort.Text("Label", Theme::Outlined(25));
    const auto view = header.IconButton("view", "ico_eye", 64, Tone::Special);
    view->onClick.Add(list, [] { Lobby::Instance()->NavWidget->OnTab("view"); });

    // The last edge is the top one: 68 for the header and 8 of gap leave 76 free.
    const auto well = screen.Panel("Well", Surface::Inset).Fill({0, 0, 0, HEADER_HEIGHT + 8});
    list.scroller = well.List("UnitList").Fill(Edges::Axes(0, 4));
    list.scroller->padding = Edges::Axes(0, 14);
    // The list gets a recipe, not a row: GetCellView passes it to the scroller whenever a cell is
    // needed.
    list.unitCellViewTemplate = {"UnitRow", BuildUnitRow};
    list.emptyNote = BuildEmptyNote(well, "ico_units", Term{"LBL_CollectionEmpty"});
}

// Unlike the list's screen, this one is not marked as shown. UnitList::Hide brings it up by the
// name given here, so the two strings must stay equal.
void BuildUsePanel(Layout area) {
    const auto screen = area.Screen("UnitUsePanel");
    auto& panel = screen.Add<UnitUsePanel>();
    panel.element = screen;
    screen->hideStarted.Add(panel, [] { Lobby::Instance()->UnitDeck->Stable(); });

    const auto well = screen.Panel("Well", Surface::Inset).With<Mask>();
    well.Rays(640, Theme::BLUE.WithAlpha(0.3f));
    well.Icon("ico_upgrade", 72).Pin(Anchor::TOP, {0, -62}).With<Hover>(10, 0.9f);
    well.Text(Term{"LBL_DragToDeck"}, Theme::HEADING).AlongTop(50, {20, 0, 20, 112});
    // A box without size: it only marks a place, slightly below the centre of the well.
    panel.defaultTransform = well.Box("Default").Size(0).Pin(Anchor::CENTER, {0, -10});
    panel.closeButton =
        well.Button("closeButton", Term{"LBL_Cancel"}, Tone::Danger).Width(260).At(Anchor::BOTTOM, {0, 36});

    // A child of the screen and not of the well, whose mask would cut the card off once it is
    // dragged out towards the deck.
    const auto card = UnitInfoWidget::Build(screen, "Hand").Size(168, 246).Pin(Anchor::CENTER);
    panel.unitDragSlot = card.Add<UnitDragSlot>();
    panel.unitDragSlot->unitInfoWidget = card;
}

// Makes twelve tiles, three to a line and so four lines, and hands each to the field that shows
// its value. The tiles appear in the order of the add calls.
Handle<UnitStatusWidget> BuildStatus(Layout window) {
    const auto grid = window.Grid("Status", {204, 76}, 3, 8);
    const auto add = [&](const std::string& name, const char* icon) -> Handle<StatusWidget> {
        const auto row = StatusWidget::Build(grid, name);
        row->statusIcon->SetSprite(fmt::format("UI/icon/{}", icon));
        // The name doubles as the end of the term: "Attack" gives "LBL_StatAttack", so renaming a
        // tile also changes which text it looks up.
        row->statusName->SetTerm({"LBL_Stat" + name});
        return row;
    };
    auto& status = grid.Add<UnitStatusWidget>();
    status.attack = add("Attack", "ico_attack");
    status.hp = add("Health", "ico_health");
    status.defense = add("Defense", "ico_defense");
    status.speed = add("Speed", "ico_speed");
    status.range = add("Range", "ico_range");
    status.target = add("Target", "ico_target");
    status.fire = add("Fire", "ico_element_fire");
    status.cold = add("Cold", "ico_element_cold");
    status.poison = add("Poison", "ico_element_poison");
    status.missile = add("Missile", "ico_element_light");
    status.melee = add("Melee", "ico_element_dark");
    status.capacity = add("Capacity", "ico_capacity");
    return status;
}

void BuildDevButtons(Layout window, UnitDetailWidget& detail) {
    using enum DevUnitReq::ChangeType;
    const Layout row = window.Row("Dev", 4);
    // The first entry spells out std::pair so that the type of the whole list can be deduced; the
    // others convert to it.
    for (const auto& [name, type] : {std::pair{"Up", Upgrade},
                                     {"Down", Downgrade},
                                     {"Max", MaxLevel},
                                     {"Init", InitLevel},
                                     {"AllMax", MaxLevelAll},
                                     {"AllInit", InitialLevelAll},
                                     {"All", GetAll}}) {
        const auto button = row.Button(name, Tone::Special).Height(60).Padding({4, 10, 4, 2});
        button.Text("Label", Theme::Outlined(20))->SetText(name);
        // Copies the type into the handler, since the list it comes from lives only as long as the
        // loop.
        button->onClick.Add(detail, [&detail, type = type] { detail.SendDevUnitReq(type); });
    }
}

}  // namespace

void BuildUnitMenu(Layout page) {
    const Layout menu = page.Box("UnitMenuForm").Fill({PAGE_MARGIN, 22, PAGE_MARGIN, 12});
    BuildDeck(menu);
    // Starts 322 from the top: the deck's 312 and a gap of 10. The list and the use panel both
    // fill this box.
    const Layout below = menu.Box("Below").Fill({0, 0, 0, DECK_HEIGHT + 10});
    BuildListPanel(below);
    BuildUsePanel(below);
}

void BuildUnitTab(Layout bar) {
    const auto tab = BuildNavTab(bar, "UnitMenu", "ico_units", Term{"LBL_Units"});
    // The component gets the tab's badge on construction and keeps the count of new units on it.
    tab.Add<UnitMenu>(*tab->badge);
}

void BuildUnitDialog(Layout ui) {
    // UnitListPanel::OnClick looks the dialog up by this same constant. The title is left blank
    // here, and its label goes to the detail widget below.
    const auto window = ui.Window(UnitDetailWidget::SCREEN, Term{}, {.width = 690});
    auto& detail = window.Add<UnitDetailWidget>();
    window.Add<UnitDialog>().unitDetailWidget = detail;
    detail.unitTitleTxt = window.title;

    const Layout top = window.Row("Top", 22).Height(284);
    const Layout stage = top.Box("Stage").Width(200);
    detail.unitInfoWidget = UnitInfoWidget::Build(stage, "Card").Size(200, 284);
    detail.unitDescTxt =
        top.Panel("Description", Surface::Pale).Flex().Text("Text", Theme::ON_PALE).Wrap().Fill(Edges::All(24));
    detail.unitStatusWidget = BuildStatus(window);

    const Layout buttons = window.Row("Buttons", 10);
    detail.unitDegradeButton = buttons.PriceButton("DegradeButton", Term{"LBL_Degrade"}, Tone::Danger);
    detail.unitUpgradeButton = buttons.PriceButton("UpgradeButton", Term{"LBL_Upgrade"}).Flex(1.25f);
    detail.unitUseButton = buttons.Button("UseButton", Term{"LBL_Use"});
    // Outside development builds or modes the row is not created at all, rather than hidden.
    if (App::Dev()) BuildDevButtons(window, detail);
    // Added to the stage after the card, so that the sparks are drawn over it.
    detail.unitUpgradeEffect = BuildSparkBurst(stage, Theme::GOLD);
}

}  // namespace Vorn
