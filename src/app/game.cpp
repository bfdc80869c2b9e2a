/*
 * Assembles the game inside an existing world: settings and start-up order go in first, then the
 * registrations, then the App hooks around the request for the first scene.
 */
#include "app/game.h"

#include "battle/look/battle_layouts.h"
#include "battle/scenes/arena.h"
#include "engine/scene/routine.h"
#include "frame/game_audio.h"
#include "frame/game_mgr.h"
#include "frame/ui/frame_layouts.h"
#include "lobby/hub/lobby.h"
#include "lobby/lobby_scene.h"
#include "services/facebook_mgr.h"
#include "services/game_service_mgr.h"
#include "services/push_mgr.h"
#include "services/services.h"
#include "session/login/title_scenes.h"
#include "session/session_mgr.h"
#include "session/session_scenes.h"

namespace Vorn {
namespace {

void RegisterScenesAndTemplates() {
    RegisterFrame();
    RegisterSession();
    RegisterBattle();
    RegisterLobby();
    RegisterServices();
}

// GameMgr creates Global and SceneMgr first. Every manager that is not listed comes into being on first use.
StartUp StartUpOrder() {
    // The list is in order, with the services ahead of the data and the session. The scene root
    // names must match the names passed to Scenes::Load, such as "Logo".
    return {.managers = {Knock<GameServiceMgr>, Knock<FacebookMgr>, Knock<PushMgr>, Knock<DataMgr>, Knock<SessionMgr>},
            .sceneRoots = {
                {"Logo", Knock<Logo>}, {"Login", Knock<Login>}, {"Lobby", Knock<Lobby>}, {"Arena", Knock<Arena>}}};
}

}  // namespace

void StartGame(const BuildSettings& settings, const Action& registerExtras) {
    World::Get<BuildSettings>() = settings;
    World::Get<StartUp>() = StartUpOrder();
    RegisterScenesAndTemplates();
    DefineGameAudio();
    // Extras come after the game's own registrations and before the first App hook, so they are in
    // place when the first scene is asked for.
    if (registerExtras) registerExtras();

    App::OnBeforeSceneLoadRuntimeMethod();
    auto& scenes = World::Get<Scenes>();
    scenes.Load("Logo");
    Delay(scenes, 0, [] {
        App::OnAfterSceneLoadRuntimeMethod();
        App::OnRuntimeMethodLoad();
    });
}

}  // namespace Vorn
