/*
 * Assembles the battle scene: first the objects of the world, then the camera, then the interface
 * on one canvas. The battle, the HUD and the camera controller are the meeting points, and the
 * builders store the pieces they create in these for use during the match. Some builders also read
 * what earlier steps stored there, so the order of the calls matters. The safe area is split into
 * a field above and a console of fixed height below it.
 */
#include "battle/camera/battle_camera.h"
#include "battle/hud/world_marks.h"
#include "battle/look/battle_layouts.h"
#include "battle/look/hud_layout.h"
#include "battle/result/battle_result_window.h"
#include "battle/scenes/arena.h"
#include "battle/scenes/field.h"
#include "frame/app.h"
#include "frame/global.h"
#include "puzzle/look/puzzle_layout.h"

namespace Vorn {
namespace {

// From the bottom of the screen up. The field takes whatever is left.
constexpr Vec2 BOARD_SIZE{720, 590};
constexpr float BLITZ_HEIGHT = 34;
constexpr float DECK_HEIGHT = 160;
// 590 + 34 + 160 = 784, which is also the space that the field leaves free at the bottom.
constexpr float CONSOLE_HEIGHT = BOARD_SIZE.y + BLITZ_HEIGHT + DECK_HEIGHT;

CameraController& BuildCamera(Object& scene, Battle& battle) {
    Object& object = scene.AddChild("Main Camera");
    auto& controller = object.Add<CameraController>();
    controller.camera = object.Add<Camera>();
    controller.camera->fieldOfView = 26.5f;
    controller.camera->narrowestAspect = 1.45f;
    controller.input = object.Add<BattleCameraInputSource>();
    controller.input->ViewActivator = BattleCameraInputSource::Activator::FirstButton;
    controller.input->IsXboxControllerEnabled = true;
    battle.mainCamera = controller.camera;
    controller.frontier = battle.frontier->GetObject();
    battle.onShake.Add(&object.Add<BattleCamera>(), &BattleCamera::Shake);
    return controller;
}

void BuildFieldView(Layout field, CameraController& controller, Battle& battle) {
    field.Add<CameraView>(*controller.camera);
    // The mask clips the marks to this box, and the layer projects them with the same camera that
    // the view shows.
    field.Box("Marks").With<Mask>().With<MarkLayer>(*controller.camera);
    battle.cameraArea = field.Box(BattleCameraInputSource::AREA_NAME).With<BattleCameraArea>(controller);
    // Ending the match at will would let whoever is ahead take the win.
    if (App::Dev())
        field.IconButton("BackButton", "ico_back", 56).At(Anchor::BOTTOM, {0, 6}).OnClick(battle, &Battle::OnClickBack);
}

// The surface that the cards and the board lie on. It reaches below the safe area.
void BuildConsole(Layout console) {
    console.Box("Surface").Fill({0, -100, 0, 0}).With<ColorFill>(Color::Hex(0x2a4592), Theme::NIGHT);
    console.Box("Edge").AlongTop(8, {0, 0, 0, -4}).With<ColorFill>(Theme::INK);
    console.Box("Gleam").AlongTop(3, {0, 0, 0, 4}).With<ColorFill>(Color::Hex(0x6f9cf5));
}

}  // namespace

void BuildArenaScene(Layout scene) {
    scene->AddChild("Arena").Add<Arena>();
    auto& battle = scene->AddChild("Battle").Add<Battle>();
    BuildField(battle);
    // Has to come before BuildCamera, which takes the frontier's object from the battle.
    battle.frontier = scene->AddChild("Frontier").Add<Frontier>();
    CameraController& camera = BuildCamera(*scene, battle);

    const auto canvas = scene.Canvas(Global::MASTER_CANVAS);
    const Layout ui = canvas.SafeArea();
    auto& hud = ui.Add<BattleHud>();
    // BuildDeckRow reaches the battle through the HUD, so this is set before the HUD is handed on.
    hud.battle = battle;

    const Layout field = ui.Box("Field").Fill({0, CONSOLE_HEIGHT, 0, 0});
    BuildFieldView(field, camera, battle);
    BuildScoreboard(field, hud);
    BuildBanners(field, battle);

    const Layout console = ui.Box("Console").AlongBottom(CONSOLE_HEIGHT);
    BuildConsole(console);
    BuildDeckRow(console.Box("ArenaDeckWidget").AlongTop(DECK_HEIGHT, {0, 0, 0, 6}), hud);
    // The offset of 160 puts the gauge below the deck, and its own 34 leave the bottom 590 to the
    // board.
    BuildBlitzGauge(console.Box("BattleBlitzWidget").AlongTop(BLITZ_HEIGHT, {0, 0, 0, DECK_HEIGHT}), hud);
    battle.puzzle = BuildPuzzle(console.Box("BoardArea").Size(BOARD_SIZE.x, BOARD_SIZE.y).At(Anchor::BOTTOM));
    BuildResultWindows(ui, hud);
}

}  // namespace Vorn
