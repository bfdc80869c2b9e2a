/*
 * Gives access to the build settings and holds the steps that run around the loading of the first
 * scene, from the frame rate to the first call on the game manager.
 */
#include "frame/app.h"

#include "engine/device/device.h"
#include "frame/game_mgr.h"

namespace Vorn::App {

const BuildSettings& Build() {
    return World::Get<BuildSettings>();
}

void OnBeforeSceneLoadRuntimeMethod() {
    constexpr int PHONE_FRAME_RATE = 60;
    auto& device = World::Get<Device>();
    // Other devices keep the target that they already have.
    if (device.IsPhone()) device.targetFrameRate = PHONE_FRAME_RATE;
    World::Get<Logger>().enabled = false;
    Log::Info("Before first scene loaded");
    GameMgr::Instance()->Knock();
}

void OnAfterSceneLoadRuntimeMethod() {
    const Vec2 size = World::Get<Device>().screenSize;
    Log::Info("After first scene loaded");
    Log::Info("{} x {}", size.x, size.y);
    Log::Info("{}", World::Get<Device>().language);
}

void OnRuntimeMethodLoad() {
    Log::Info("RuntimeMethodLoad: After first scene loaded");
}

}  // namespace Vorn::App
