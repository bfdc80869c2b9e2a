/*
 * Builds the objects of the result screen and of the competition report, and stores handles to
 * them in the widgets that later fill them. Each builder adds its widget to a panel, creates the
 * labels and returns the widget for BuildResultWindows to keep. No match data is read here: the
 * screen's show event starts Initialize, and the report is filled on demand. One table of figures
 * drives the deck panel as well as the report, which keeps icons and numbers in the same order.
 */
#include "battle/result/battle_result_window.h"

namespace Vorn {
namespace {

constexpr float PANEL_WIDTH = 680;

// The four figures of a unit, in the order they are shown.
struct Figure {
    // A pointer to a member, not to a label: widget.*figure.label picks the same field in
    // whichever widget is being built.
    Handle<Label> BattleUnitResultWidget::*label;
    const char* icon;
    const char* term;
};
// Four loops walk this table: the deck's legend, its unit columns, the report's headings and its
// rows. A change of order here therefore moves an icon together with its numbers.
constexpr Figure FIGURES[]{
    {&BattleUnitResultWidget::spawnTmt, "ico_units", "LBL_ResultSpawns"},
    {&BattleUnitResultWidget::kadTmt, "ico_target", "LBL_ResultKills"},
    {&BattleUnitResultWidget::damageDealtTmt, "ico_attack", "LBL_ResultDealt"},
    {&BattleUnitResultWidget::damageTakenTmt, "ico_defense", "LBL_ResultTaken"},
};

// The outer box takes the scaled size in the layout, while the card inside keeps its full size and
// is shrunk by its local scale. At 0.72 it fills 72% of the usual width and height, with its
// contents in proportion.
Handle<UnitDataWidget> BuildSmallCard(Layout parent, float scale) {
    const Layout place = parent.Box("Card").Size(UNIT_CARD_SIZE.x * scale, UNIT_CARD_SIZE.y * scale);
    const auto card = UnitDataWidget::Build(place).Size(UNIT_CARD_SIZE.x, UNIT_CARD_SIZE.y).Pin(Anchor::CENTER);
    card.GetObject().SetLocalScale(scale);
    card.Add<CanvasGroup>().blocksRays = false;
    return card;
}

// Stays hidden until ShowTitle switches it on for a win.
Layout BuildConfetti(Layout screen) {
    const Layout confetti = screen.Box("Confetti").AlongTop(0).Hidden();
    // One emitter for each colour, as each is given a single start colour. Five bursts of 8 make
    // 40 pieces at the outset.
    for (const Color color : {Theme::GOLD, Theme::RED, Theme::GREEN, Theme::BLUE, Theme::PURPLE}) {
        confetti.Particles("Paper", {.sprite = "UI/kit/rounded",
                                     .burst = 8,
                                     .rate = 6,
                                     .duration = 4,
                                     .lifetime = {2.5f, 3.5f},
                                     .size = {14, 24},
                                     .speed = {120, 420},
                                     .direction = {0, -1, 0},
                                     .spread = 35,
                                     .area = {380, 10, 0},
                                     .gravity = {0, -90, 0},
                                     .spin = 420,
                                     .squash = 0.55f,
                                     .startColor = color,
                                     .endColor = color.WithAlpha(0)});
    }
    return confetti;
}

// Each crown is a dark socket that always shows, with a golden crown hidden inside it.
// BattleStarWidget::Light turns on the golden one, so a crown that was not won remains as its dark
// outline.
BattleStarWidget& BuildStars(Layout column) {
    const Layout box = column.Box("Stars").Height(140);
    auto& widget = box.Add<BattleStarWidget>();
    box.Rays(520, Theme::GOLD.WithAlpha(0.35f));
    for (int i = 0; i < Tower::CROWN_COUNT; ++i) {
        // Counts from index 1 as the middle: indices 0, 1 and 2 give -1, 0 and 1, hence x offsets
        // of -150, 0 and 150 and angles of 12, 0 and -12.
        const auto fromMiddle = static_cast<float>(i - 1);
        const float size = i == 1 ? 150 : 122;
        const Vec2 place{fromMiddle * 150, i == 1 ? 6 : -12};
        const auto socket = box.Icon("ico_crown", size).Tint(Color::Black().WithAlpha(0.4f)).Pin(Anchor::CENTER, place);
        socket.GetObject().SetLocalAngle(fromMiddle * -12);
        const auto crown = socket.Icon("ico_crown", size).Named(fmt::format("Star{}", i)).Hidden();
        crown.Particles("Sparkles", {.sprite = "UI/kit/spark",
                                     .burst = 12,
                                     .size = {22, 40},
                                     .endScale = 0.3f,
                                     .speed = {150, 320},
                                     .drag = 3,
                                     .spin = 200,
                                     .startColor = Theme::GOLD});
        // Crown and sound are added in step because Light uses one index for both. Sound names
        // count from one: crown 0 plays star_1.
        widget.stars.push_back(crown);
        widget.starSounds.push_back(fmt::format("star_{}", i + 1));
    }
    return widget;
}

BattleScoreWidget::Side BuildScoreSide(Layout panel, std::string name, Color color, bool onLeft) {
    const Layout half = panel.Row(std::move(name), 8).Flex();
    const Layout lines = half.Column("Lines", 0).Flex();
    BattleScoreWidget::Side side;
    side.nameTxt = lines.Text("Name", Theme::Outlined(30, Lerp(color, Color::White(), 0.45f))).Literal().Height(38);
    side.clanTxt = lines.Text("Clan", Theme::NOTE).Literal().Height(28);
    const Layout potions = lines.Row("Potions", 4).Height(34);
    potions.Icon("ico_potion", 32);
    side.potionTmt = potions.Text("Count", Theme::SMALL);

    const auto flag = half.Image("Flag", "Battle/pennant").Tint(color).Size(70, 96);
    side.scoreTmt = flag.Text("Score", Theme::Outlined(56)).Fill({0, 14, 0, 0});
    // The flag was built after the lines and so stands to their right. Moving the lines behind it
    // in the child order mirrors the opponent's half, and the two flags meet in the middle.
    if (!onLeft) lines->BringToFront();
    return side;
}

BattleScoreWidget& BuildScore(Layout column) {
    const auto panel = column.Panel("Score").Height(134).AsRow().Padding(Edges::Axes(20, 12));
    auto& widget = panel.Add<BattleScoreWidget>();
    widget.player = BuildScoreSide(panel, "Player", Theme::PLAYER, true);
    widget.opponent = BuildScoreSide(panel, "Opponent", Theme::OPPONENT, false);
    return widget;
}

BattleRewardWidget& BuildRewards(Layout column) {
    // The same margins as the deck's panel below, so that the chest warning keeps clear of the edge.
    const auto panel = column.Panel("Rewards", Surface::Inset).AsColumn(4).Padding(Edges::Axes(16, 18));
    auto& widget = panel.Add<BattleRewardWidget>();
    panel.Text(Term{"LBL_ResultRewards"}, Theme::Outlined(28, Theme::GOLD));
    // Starts empty with a fixed height; BattleRewardWidget::Setup puts the slots in.
    widget.row = panel.Row("Slots").Height(RewardWidget::SIZE.y);
    widget.warningTxt = panel.Text(Term{"LBL_ResultChestWaiting"}, Theme::Outlined(22, Theme::GOLD));
    // The handle is to the number inside the counter, while the counter around it is what is
    // hidden. That is why Setup activates the label's parent.
    widget.rainbowCountTmt =
        panel.Counter("Rainbow", "ico_rainbow").Width(110).At(Anchor::TOP_RIGHT, {-14, -12}).Hidden();
    return widget;
}

BattleDeckResultWidget& BuildDeck(Layout column) {
    // Damage dealt gets the taller line because healing adds a second row of text to it. Legend
    // and units both take their heights from here, or the icons would drift away from their
    // numbers.
    const auto heightOf = [](const Figure& figure) {
        return figure.label == &BattleUnitResultWidget::damageDealtTmt ? 44.0f : 32.0f;
    };
    const auto panel = column.Panel("Deck").AsRow(6).Padding(Edges::Axes(16, 18));
    auto& deck = panel.Add<BattleDeckResultWidget>();
    // Aligned to the bottom because the unit columns begin with a card, which the legend lacks.
    const Layout legend = panel.Column("Legend", 2).Width(40).Align(Anchor::BOTTOM);
    for (const Figure& figure : FIGURES) legend.Icon(figure.icon, 34).Height(heightOf(figure));

    for (int i = 0; i < MAX_UNITS_PLAYER; ++i) {
        const Layout unit = panel.Column("Unit", 2).Flex();
        auto& widget = unit.Add<BattleUnitResultWidget>();
        widget.unitDataWidget = BuildSmallCard(unit, 0.72f);
        for (const Figure& figure : FIGURES)
            widget.*figure.label = unit.Text("Figure", Theme::SMALL).Height(heightOf(figure));
        // The position in this list is the slot in the deck. Rank and flag are left unset, which
        // the widget allows for.
        deck.battleUnitResults.push_back(widget);
    }
    return deck;
}

// These measures are shared by the report's rows and its header, so that the headings stay above
// their columns.
constexpr float RANK_WIDTH = 52;
constexpr float ROW_CARD_SCALE = 0.54f;
constexpr Edges ROW_PADDING = Edges::Axes(12, 4);

// Builds one cell for the recycling list. The cell view sits on the root and points to the widget
// on the row inside, through which GetCellView fills it.
void BuildReportRow(Layout ui) {
    const auto row = ui.Panel("Row").AsRow(8).Padding(ROW_PADDING);
    auto& widget = row.Add<BattleUnitResultWidget>();
    ui.Add<BattleUnitResultCellView>().battleUnitResultWidget = widget;
    const auto flag = row.Image("Flag", "Battle/pennant").Size(RANK_WIDTH, 72);
    widget.flagIcon = flag;
    widget.rankTmt = flag.Text("Rank", Theme::HEADING).Fill({4, 10, 4, 0});
    widget.unitDataWidget = BuildSmallCard(row, ROW_CARD_SCALE);
    // With no width of their own, the figures share what is left of the row equally, however long
    // their texts are. The headings do the same.
    for (const Figure& figure : FIGURES) widget.*figure.label = row.Text("Figure", Theme::Outlined(26)).Width(0).Flex();
}

// Needs result.battle to be set already, since the button at the end is bound to it.
void BuildReport(Layout ui, BattleResultWindow& result) {
    const auto window =
        ui.Window(BattleResultWindow::REPORT_SCREEN, Term{"LBL_ResultReport"}, {.width = 680, .tall = true});
    const auto rewards = window.Panel("UnitRewards", Surface::Inset).AsRow(0).Padding(8);
    result.unitRewardWidget = rewards.Add<BattleUnitRewardWidget>();
    for (int i = 0; i < MAX_UNITS_PLAYER; ++i)
        // A slot beyond the rewards stays empty.
        result.unitRewardWidget->rewardWidgets.push_back(RewardWidget::Build(rewards, "RewardWidget", "").Width(118));

    const Layout header = window.Row("Header", 8).Padding(ROW_PADDING).Height(68);
    // An empty box as wide as the flag, the gap of 8 and the small card together, so that the
    // first heading starts where a row's first figure does.
    header.Box().Width(RANK_WIDTH + 8 + UNIT_CARD_SIZE.x * ROW_CARD_SCALE);
    for (const Figure& figure : FIGURES) {
        const Layout heading = header.Column("Heading", 0).Width(0).Flex();
        heading.Icon(figure.icon, 38);
        heading.Text(Term{figure.term}, Theme::Outlined(19, Theme::MIST));
    }

    const auto list = window.List("Units").Flex();
    result.unitList = list.Add<BattleUnitResultList>();
    // Scroller and template must both be in place before BattleUnitResultList::Setup, which hands
    // the list its source.
    result.unitList->scroller = list;
    result.unitList->cellViewTemplate = {"BattleUnitResultCellView", BuildReportRow};
    window.Button("confirmButton", Term{"LBL_ResultContinue"}).Width(320).OnClick(*result.battle, &Battle::GoToLobby);
}

}  // namespace

// Battle and hud are assigned first: BuildReport reads the battle, and Initialize needs both once
// the screen shows. The parts of the column are then built from top to bottom, in the order in
// which they appear.
void BuildResultWindows(Layout ui, BattleHud& hud) {
    const auto screen = ui.Screen("BattleResultWindow", Screen::Transition::Pop);
    auto& result = screen.Add<BattleResultWindow>();
    result.battle = hud.battle;
    result.hud = hud;
    screen->modal = true;
    screen->showStarted.Add(&result, &BattleResultWindow::Initialize);
    screen->onBack.Add(&result, &BattleResultWindow::OnBack);
    screen.Background();

    const Layout column = screen.Column("Body", 16).Width(PANEL_WIDTH).At(Anchor::CENTER);
    screen->body = column;
    result.starWidget = BuildStars(column);
    const auto ribbon = column.Image("Ribbon", "Battle/ribbon").Size(560, 112);
    result.titleRibbon = ribbon;
    result.battleResultTxt = ribbon.Text("Title", Theme::BANNER).Fill(Edges::Axes(60, 8));
    result.scoreWidget = BuildScore(column);
    result.battleRewardWidget = BuildRewards(column);
    result.deckWidget = BuildDeck(column);
    // Both buttons are built here, and Initialize hides one of them each time the screen shows.
    result.reportButton = column.Button("reportButton", Term{"LBL_ResultReport"})
                              .Width(320)
                              .OnClick(result, &BattleResultWindow::ShowReport);
    result.exitButton =
        column.Button("exitButton", Term{"LBL_ResultContinue"}).Width(320).OnClick(*hud.battle, &Battle::GoToLobby);
    // Hangs on the screen rather than the column, so that it takes no room among the panels.
    result.confettiFx = BuildConfetti(screen);
    BuildReport(ui, result);
}

}  // namespace Vorn
