/*
 * Starts the long-lived managers and, after a scene has loaded, runs that scene's root action and
 * fits the drag threshold to the screen. Global and SceneMgr are knocked before the managers that
 * the application lists.
 */
#include "frame/game_mgr.h"

#include "engine/device/device.h"
#include "engine/ui/pointer.h"
#include "frame/global.h"
#include "frame/scene_mgr.h"

namespace Vorn {

void GameMgr::OnCreated() {
    World::Get<Scenes>().loaded.Add(this, SceneLoaded);
    Vorn::Knock<Global>();
    Vorn::Knock<SceneMgr>();
    for (const Action& knock : World::Get<StartUp>().managers) knock();
}

void GameMgr::SceneLoaded(const std::string& scene, LoadMode) {
    const auto& roots = World::Get<StartUp>().sceneRoots;
    if (const auto root = roots.find(scene); root != roots.end()) root->second();
    Setup();
}

void GameMgr::Setup() {
    auto* pointer = World::Find<Pointer>();
    if (!pointer) return;
    const float dpi = World::Get<Device>().dpi;
    // At 240 dpi this gives 5 * 240 / 120 = 10; below 120 dpi the maximum holds it at 5.
    pointer->dragThreshold = std::max(DEFAULT_DRAG_THRESHOLD, TruncateToInt(dpi * DEFAULT_DRAG_THRESHOLD / BASE_DPI));
    Log::Info("DPI : {}, DragThreshold : {}", dpi, pointer->dragThreshold);
}

}  // namespace Vorn
