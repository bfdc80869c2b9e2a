#include "devtools/devtools.h"

#include "devtools/cheats/cheat_buttons.h"
#include "devtools/fps_display.h"
#include "devtools/stress/dev_stress.h"
#include "devtools/viewers/viewer_scenes.h"
#include "frame/dev_markers.h"
#include "frame/gui_mgr.h"
#include "frame/scene_mgr.h"

namespace Vorn {
namespace {

constexpr int SORT_ORDER = 100;

Piece<Button> Tool(Layout row, std::string name, const char* term, Tone tone = Tone::Neutral) {
    const auto button = row.Button(std::move(name), Term{term}, tone).Height(72);
    button->label->style = Theme::BODY;
    return button;
}

void BuildUserCheats(Layout window) {
    auto& user = window.Add<DevUser>();
    const Layout up = window.Row("Up");
    Tool(up, "LevelUp", "Dev/LEVEL_UP", Tone::Confirm).OnClick(user, &DevUser::LevelUp);
    Tool(up, "CrownUp", "Dev/CROWN_UP", Tone::Confirm).OnClick(user, &DevUser::CrownUp);
    Tool(up, "RainbowUp", "Dev/RAINBOW_UP", Tone::Confirm).OnClick(user, &DevUser::RainbowUp);
    const Layout down = window.Row("Down");
    Tool(down, "LevelDown", "Dev/LEVEL_DOWN", Tone::Pay).OnClick(user, &DevUser::LevelDown);
    Tool(down, "CrownDown", "Dev/CROWN_DOWN", Tone::Pay).OnClick(user, &DevUser::CrownDown);
    Tool(down, "RainbowDown", "Dev/RAINBOW_DOWN", Tone::Pay).OnClick(user, &DevUser::RainbowDown);

    const Layout others = window.Row("Others");
    Tool(others, "DevMissionButton", "Dev/MISSIONS").Add<DevMissionButton>();
    const auto tutorial = Tool(others, "DevBattleTutorialButton", "LBL_HowToPlay");
    tutorial.OnClick(tutorial.Add<DevBattleTutorialButton>(), &BattleTutorialButton::OnClick);
}

void BuildSceneLinks(Layout window) {
    const auto link = [](Layout row, const char* scene, const char* term) {
        const auto button = Tool(row, scene, term, Tone::Special);
        button->onClick.Add(&*button, [scene] { SceneMgr::Instance()->ChangeScene(scene); });
    };
    const Layout row = window.Row("Scenes");
    link(row, "DevFight", "Dev/FIGHT");
    link(row, "DevUnit", "LBL_Units");
    link(row, "DevTower", "LBL_Towers");
    link(row, "DevTreasure", "Dev/CHESTS");
}

void BuildDevWindow(Layout ui, bool inLobby) {
    const auto window = ui.Window("DevWindow", Term{"Dev/TITLE"}, {.width = 690});
    if (inLobby) {
        BuildUserCheats(window);
        BuildSceneLinks(window);
    }
    const Layout account = window.Row("Account");
    Tool(account, "DevSessionButton", "Dev/TITLE").Add<DevSessionButton>();
    Tool(account, "DevFacebookButton", "Dev/TITLE").Add<DevFacebookButton>();
    Tool(account, "DevResetButton", "Dev/RESET", Tone::Danger).Add<DevResetButton>();
    Tool(window, "StressButton", "Dev/STRESS")->onClick.Add(&*window, [] { GuiMgr::ShowElement("DevStress", true); });
}

void BuildDevMenu(Layout root, bool inLobby) {
    const Layout ui = root.With<Canvas>(SORT_ORDER).With<Dev>().SafeArea();
    const auto button =
        ui.Button("DevButton", Term{"Dev/BUTTON"}, Tone::Special).Size(84, 52).At(Anchor::BOTTOM_LEFT, {2, 118});
    button->label->style = Theme::SMALL;
    button->onClick.Add(&*button, [] { GuiMgr::ShowElement("DevWindow", true); });
    BuildDevWindow(ui, inLobby);
    BuildStressWindow(ui);
}

void OnSceneLoaded(const std::string& scene, LoadMode mode) {
    if (mode == LoadMode::Single)
        Template{"FPS", [](Layout root) { FPSDisplay::Build(root.With<Canvas>(SORT_ORDER)); }}.Instantiate();
    if (scene == "Login" || scene == "Lobby")
        Template{"DevMenu", [&](Layout root) { BuildDevMenu(root, scene == "Lobby"); }}.Instantiate();
}

}  // namespace

void RegisterDevtools() {
    auto& scenes = World::Get<Scenes>();
    scenes.loaded.Add(scenes, OnSceneLoaded);
    RegisterViewerScenes();
}

}  // namespace Vorn
