#include "devtools/viewers/viewer_scenes.h"

#include "battle/look/battle_layouts.h"
#include "battle/match/battle_pools.h"
#include "battle/scenes/arena.h"
#include "devtools/viewers/viewers.h"
#include "frame/global.h"
#include "frame/scene_mgr.h"
#include "session/session_mgr.h"
#include "widgets/data_lists.h"

namespace Vorn {
namespace {

constexpr float BUTTON_HEIGHT = 72;

void BuildBackButton(Layout ui) {
    const auto back = ui.IconButton("Leave", "ico_back", BUTTON_HEIGHT, Tone::Danger);
    back->onClick.Add(&*back, [] { SceneMgr::Instance()->ChangeScene("Lobby"); });
}

void BuildCaptureNotes(Layout ui, CaptureTool& capture) {
    const TextStyle style{.size = 22, .color = Color::Black(), .alignment = Anchor::TOP_LEFT, .wrap = true};
    const Layout notes = ui.Column("Notes", 2).AlongTop(110, {12, 12, 72, 12}).Align(Anchor::TOP);
    notes.Text("Keys", style)->SetText("Press C to do transparent capturing, please capture those boxes");
    notes.Text("Alpha", style)
        ->SetText(
            "The result won't include background color, and the transparency (alpha value) in scene objects, is also "
            "can be captured");

    const Vec2 size = capture.PreviewSize();
    const auto preview = ui.Image("capturedImage").Size(size.x, size.y).At(Anchor::TOP_LEFT, {12, -126});
    const auto hint = preview.Text("Hint", Theme::SMALL).Tint(Theme::GREEN).Pin(Anchor::BOTTOM, {0, -18});
    hint->SetText("press S to clear");
    capture.capturedImage = preview;
    capture.clearHint = hint;
}

// The rows to choose from, by the names that the tables store.
template <class Row, class Viewer>
void BuildRowList(Layout parent, Viewer& viewer, void (Viewer::*onSelected)(const Ref<Row>&)) {
    const auto list = DataList<Row>::Build(parent);
    list->storedNames = true;
    list->onSelected.Add(&viewer, onSelected);
}

// Answers the column of controls at the bottom, whose first member is a row of buttons.
template <class Tool>
Layout BuildStudio(Layout scene, DevViewer& viewer) {
    // The backdrop has a camera of its own, so that it is not captured.
    auto& backdrop = scene->AddChild("Backdrop").Add<Camera>();
    backdrop.layers = 0;
    backdrop.sky = {Color::Hex(0x4a6fc0), Color::Hex(0xcfe4ff)};
    auto& capture = scene->AddChild("Capture").Add<Tool>();
    capture.camera = scene->AddChild("Main Camera").Add<Camera>();
    viewer.capture = capture;

    const Layout ui = scene.Canvas(Global::MASTER_CANVAS).SafeArea();
    const Rect area = capture.Area();
    const Layout frame = ui.Image("Frame", "UI/lobby/guide_frame");
    frame->SetAnchors({{0.5f, area.y / CaptureTool::VIEW.y}, {0.5f, area.Max().y / CaptureTool::VIEW.y}});
    frame->SetSizeDelta({area.width + 24, 24});
    BuildCaptureNotes(ui, capture);

    const Layout controls = ui.Column("Controls").AlongBottom(420, Edges::All(14)).Align(Anchor::BOTTOM);
    const Layout buttons = controls.Row("Buttons");
    BuildBackButton(buttons);
    buttons.Button("CaptureButton", Term{"Dev/CAPTURE"}).Height(BUTTON_HEIGHT).OnClick(capture, &CaptureTool::Capture);
    return controls;
}

void BuildUnitViewer(Layout scene) {
    auto& viewer = scene->AddChild("UnitPoint").Add<DevUnit>();
    const Layout controls = BuildStudio<UnitCapture>(scene, viewer);
    const Layout states = controls.Row("States", 6);
    for (const char* state : {"Idle", "Run", "Attack", "Skill", "Hit", "Die"}) {
        const auto button = states.Button(state, Tone::Neutral).Height(BUTTON_HEIGHT);
        button.Text("Label", Theme::SMALL)->SetText(state);
        button->onClick.Add(viewer, [&viewer, state] { viewer.SetStateOfUnits(state); });
    }
    BuildRowList(controls, viewer, &DevUnit::OnUnitDataSelected);
}

void BuildTowerViewer(Layout scene) {
    auto& viewer = scene->AddChild("TowerPoint").Add<DevTower>();
    viewer.tower = World::Get<Templates>().Find(TOWER_TEMPLATE)->Instantiate<Tower>(&viewer.GetObject());
    BuildRowList(BuildStudio<TowerCapture>(scene, viewer), viewer, &DevTower::OnTowerDataSelected);
}

void BuildTreasureViewer(Layout scene) {
    auto& viewer = scene->AddChild("TreasurePoint").Add<DevTreasure>();
    BuildRowList(BuildStudio<TreasureCapture>(scene, viewer), viewer, &DevTreasure::OnTreasureDataSelected);
}

// The arena without an opponent, with the bench's controls in place of the board.
void BuildFightBench(Layout scene) {
    SessionMgr::Instance()->battleSession = {};
    BuildArenaScene(scene);
    World::Get<Scenes>().Load(BattleMapName(), LoadMode::Additive);

    auto& fight = scene->AddChild("DevFight").Add<DevFight>();
    fight.battleObject = scene->GetInChildren<Battle>();
    fight.playerUnitIndex = fight.enemyUnitIndex = 2;
    const auto panel =
        scene.Canvas("Bench", 1).Panel("Controls").AlongBottom(590).With<PointerTarget>().AsColumn(24).Padding();
    const Layout buttons = panel.Row("Buttons");
    BuildBackButton(buttons);
    buttons.Button("BenchButton", Term{"Dev/BENCH"}).Height(BUTTON_HEIGHT).OnClick(fight, &DevFight::OnBench);
    const auto side = panel.Checkbox("SideToggle", Term{"Dev/PLAYER_SIDE"});
    side->SetOn(true);
    side->onChanged.Add(&fight, &DevFight::OnUnitSideToggled);
    BuildRowList(panel, fight, &DevFight::OnUnitDataSelected);
}

}  // namespace

void RegisterViewerScenes() {
    auto& scenes = World::Get<Scenes>();
    scenes.Register("DevFight", BuildFightBench);
    scenes.Register("DevUnit", BuildUnitViewer);
    scenes.Register("DevTower", BuildTowerViewer);
    scenes.Register("DevTreasure", BuildTreasureViewer);
}

}  // namespace Vorn
