/*
 * Plays the logo while the battle services are preloaded, then sets up the login scene. The end of
 * the logo's show animation leads to CheckGameService, and the end of its hide animation to
 * Complete. Each sets a flag, and OnFrame changes the scene once both are set.
 */
#include "session/login/title_scenes.h"

#include <chrono>

#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "frame/app.h"
#include "frame/scene_mgr.h"
#include "session/neighbours.h"

namespace Vorn {
namespace {

void Preload(const char* name, void (BattleServices::*preload)()) {
    const auto start = std::chrono::steady_clock::now();
    (World::Get<BattleServices>().*preload)();
    // The division gives whole milliseconds, so 1.9 ms is logged as 1.
    Log::Info("{} : {}", name, (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds{1});
}

}  // namespace

void Logo::CheckGameService() {
    World::Get<PlatformServices>().InitializeAds();
    Preload("PreloadPuzzle", &BattleServices::PreloadPuzzle);
    gameServiceResult = true;
}

void Logo::Complete() {
    Preload("PreloadBattle", &BattleServices::PreloadBattle);
    kelmoCompleted = true;
}

void Logo::OnFrame(float) {
    // `next` keeps later frames from asking for the scene change again.
    if (next || !gameServiceResult || !kelmoCompleted) return;
    next = true;
    SceneMgr::Instance()->ChangeScene("Login");
}

void KelmoLogo::OnCreated() {
    World::Get<Audio>().StopPlaylist();
    uIElement = GetObject().Get<Screen>();
    // Both handlers are added before Show, so neither end can be missed.
    uIElement->showEnded.Add(this, &KelmoLogo::OnInAnimmationFinish);
    uIElement->hideEnded.Add(this, &KelmoLogo::OnOutAnimationFinish);
    uIElement->Show();
}

void KelmoLogo::OnInAnimmationFinish() {
    // The puzzle preload runs while the logo is fully visible, before it starts to hide.
    Logo::Instance()->CheckGameService();
    if (!logoSfx.empty()) World::Get<Audio>().Play(logoSfx);
    uIElement->Hide();
}

void Login::OnCreated() {
    World::Get<PlatformServices>().InitializeAds();
    World::Get<Audio>().StartPlaylist("Lobby");
    // A development build of version 1.2 shows "1.2D", even if it is also a test build.
    if (version) version->SetText(App::Build().version + (App::Dev() ? "D" : App::Test() ? "T" : ""));
}

void LoginCamera::OnFirstFrame() {
    Tweens::Move(GetObject(), GetObject().Position() + Vec3{0, 0, MOVE_OFFSET}, MOVE_DURATION);
}

}  // namespace Vorn
