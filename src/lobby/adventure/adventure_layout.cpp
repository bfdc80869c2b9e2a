/*
 * Builds the widget trees of the adventure screens and wires their handles and click handlers into
 * the components that fill them with data later. BuildAdventureWindows makes one window whose page
 * holds two screens, the list of adventures, which starts shown, and the list of stages. The scene
 * that follows an exploration is a screen of its own beside that window. The two cell builders are
 * not called here: each is handed to its list as a template, from which the list makes its cells.
 */
#include "lobby/adventure/adventure_layout.h"

#include "engine/render/portrait.h"
#include "frame/global.h"
#include "frame/ui/fitters.h"
#include "lobby/adventure/groups.h"
#include "lobby/adventure/stages.h"

namespace Vorn {
namespace {

// Registered below as the fallback for RES_MAP_ICON. It renders the map's diorama as a portrait,
// so the argument has to be a scene name that DioramaOf can turn into a model path.
Sprite PictureOfMap(const std::string& map) {
    return PortraitOf(
        DioramaOf(map),
        {.size = {320, 250}, .yaw = 20, .pitch = 28, .teamColor = Theme::PLAYER, .outlineColor = Theme::INK});
}

void BuildGroupCell(Layout ui) {
    auto& widget = ui.Add<GroupWidget>();
    const auto row = ui.Panel("GroupWidget").AsRow(10).Padding({12, 22, 22, 16});
    const Layout view = row.Box("View").Size(290, 240);
    view.Image("Glow", "UI/kit/glow").Tint(Theme::BLUE.WithAlpha(0.7f));
    widget.picture = view.Image("Picture").With<Hover>(4, 3);
    // The column starts from no width and flexes, so it takes the room that the fixed 290 of the
    // view leaves in the row.
    const Layout column = row.Column("Details", 10).Width(0).Flex();
    widget.stageName = column.Text("stageName", Theme::Outlined(32, Theme::GOLD)).Height(44);
    widget.progressBar = column.Bar("progressBar", Theme::GREEN, true);
    widget.coolTimeWidget = CoolTimeWidget::Build(column);

    const auto button =
        column.PriceButton("groupButton", Term{"LBL_AdventureExploreNow"}).OnClick(widget, &GroupWidget::OnClick);
    // GroupButton switches between two looks. The price button's own caption and price label form
    // the one, and the plain buttonTxt added here forms the other. The caption is looked up by its
    // name, "Caption", and used at once, so that child has to keep this name.
    widget.groupButton = {.button = button,
                          .buttonTxt = button.Text("buttonTxt", Theme::HEADING),
                          .buttonUpTxt = button.GetObject().Find("Caption")->Get<Label>(),
                          .buttonPriceTmt = button->label};
}

void BuildStageCell(Layout ui) {
    constexpr int STARS = 3;
    auto& widget = ui.Add<StageWidget>();
    const Layout row = ui.Row("StageWidget", 8).Padding({12, 18, 16, 10});
    row.Panel("Plate").Fill();
    widget.highlight = row.Panel("Highlight", Surface::Highlight).Fill();
    widget.enemyIcon = row.Image("enemyIcon").Size(104);
    const Layout texts = row.Column("Texts", 2).Width(0).Flex();
    widget.stageName = texts.Text("stageName", Theme::Outlined(26)).Wrap().Align(Anchor::LEFT).Height(66);
    const Layout stars = texts.Row("Stars", 2).Align(Anchor::LEFT);
    // StageWidget::Setup walks over whatever this vector holds and lights the stars by index, so
    // STARS alone decides how many a row shows.
    for (int star = 0; star < STARS; ++star) widget.stars.push_back(stars.Icon("ico_star", 34));
    widget.chestButton = PrizeChestButton::Build(row, "chestButton", 18).Size(116);
    // The chest reports its press to the stage widget, because only that knows which stage and
    // adventure the reward request must name.
    widget.chestButton->button->onClick.Add(&widget, &StageWidget::OnClickReward);
    widget.stageButton =
        row.Button("stageButton", Term{"LBL_AdventureStart"}).Size(150, 84).OnClick(widget, &StageWidget::OnClickStage);
    // StageWidget::Setup picks the tone itself whenever it switches the button on or off, so the
    // automatic greying is turned off and the chosen tone decides the look.
    widget.stageButton->greysWhenOff = false;
}

void BuildGroupPanel(Layout page, StageWindow& window) {
    const auto panel = page.Screen("GroupPanel").Shown();
    const auto well = panel.Panel("GroupList", Surface::Inset);
    auto& list = well.Add<GroupList>();
    list.scroller = well.List("scroller").Fill(Edges::All(12));
    list.groupCellViewTemplate = {"GroupCellView", BuildGroupCell};
    window.groupPanel = panel;
    window.groupList = list;
}

void BuildStagePanel(Layout page, StageWindow& window) {
    const auto panel = page.Screen("StagePanel");
    auto& list = panel.Add<StageList>();
    const Layout column = panel.Column();
    const Layout header = column.Box("Header").Height(76);
    list.titleTxt = header.Text("titleTxt", Theme::Outlined(38, Theme::GOLD)).Fill(Edges::Axes(90, 0));
    const auto back = header.IconButton("BackButton", "ico_back", 76).At(Anchor::LEFT);
    // Going back runs through the window and not through a plain hide, because the adventures must
    // be shown and read again as well.
    back->onClick.Add(&window, &StageWindow::ShowGroups);
    list.scroller = column.Panel("StageList", Surface::Inset).Flex().List("scroller").Fill(Edges::All(12));
    // An adventure that has just begun has a single stage, which would otherwise hang at the top of an empty well.
    list.scroller->centresShortContent = true;
    // The template pairs a name with the builder. StageList::GetCellView asks for a StageWidget
    // from it, so the builder has to add that component.
    list.stageCellViewTemplate = {"StageCellView", BuildStageCell};
    window.stagePanel = panel;
}

void BuildAdventureFrame(Layout ui) {
    // The component sits on the same object as the Screen. AdventureFrame::OnCreated relies on
    // this when it gets the Screen from its own object.
    const auto frame = ui.Screen("AdventureFrame").With<AdventureFrame>();
    frame->modal = true;
    frame->showSound = "reward";
    frame.Box("Backdrop").With<FullArea>().With<ColorFill>(Theme::BACKDROP).With<PointerTarget>();
    const Layout emblem = frame.Box("Emblem").Size(260).At(Anchor::CENTER, {0, 80});
    emblem.Rays(680);
    emblem.Image("Icon", "UI/icon/ico_adventure").With<Hover>(12, 1);
    frame.Text(Term{"LBL_AdventureExplored"}, Theme::Outlined(54, Theme::GOLD))
        .Size(660, 80)
        .At(Anchor::CENTER, {0, -140});
}

}  // namespace

// Cuts off the leading "Map", puts the rest in lower case and adds the prop folder. The test for
// the prefix is case-sensitive, and a name without it leaves nothing after "arena_".
std::string DioramaOf(std::string_view map) {
    constexpr std::string_view MAP_PREFIX = "Map";
    std::string name{map.starts_with(MAP_PREFIX) ? map.substr(MAP_PREFIX.size()) : ""};
    // The letter is taken as unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return fmt::format("{}arena_{}", Global::RES_PROP, name);
}

void BuildAdventureButton(Layout slot) {
    slot.Add<AdventureButton>().Build(slot, "ico_adventure", Term{"LBL_Adventure"}, Tone::Confirm);
}

void BuildAdventureWindows(Layout ui) {
    World::Get<SpriteLibrary>().SetFallback(RES_MAP_ICON, PictureOfMap);
    const auto window = ui.Window("StageWindow", Term{"LBL_Adventure"}, {.tall = true});
    auto& stages = window.Add<StageWindow>();
    // StageWindow::OnCreated subscribes through this handle, so it has to be set before that runs.
    // The list and panel handles follow from the two panel builders and must be there by the first
    // showing.
    stages.element = window;
    const Layout page = window.Box("Page").Flex();
    BuildGroupPanel(page, stages);
    BuildStagePanel(page, stages);
    BuildAdventureFrame(ui);
}

}  // namespace Vorn
