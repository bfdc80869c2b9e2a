#include "battle/scenes/arena.h"

#include "battle/match/battle.h"
#include "battle/match/battle_pools.h"
#include "battle/scenes/loading.h"
#include "frame/pool_mgr.h"
#include "session/neighbours.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

constexpr std::string_view MAP_PREFIX = "Map";
constexpr const char* FALLBACK_MAP = "MapMeadow";

class ArenaServices : public BattleServices {
    float BattleTime() override {
        return Arena::IsActive() && Arena::Instance()->BattleSession ? Arena::Instance()->BattleTime : 0;
    }
    void StopBattle() override {
        if (Arena::IsActive()) Arena::Instance()->Stop();
    }
    void PreloadPuzzle() override { BattlePreloader::PreloadPuzzle(); }
    void PreloadBattle() override { BattlePreloader::PreloadBattle(); }
};

}  // namespace

void ProvideBattleServices() {
    World::Provide<BattleServices>(std::make_unique<ArenaServices>());
}

// The name comes from the server, and must not be able to add any other scene to the arena.
std::string BattleMapName() {
    for (const std::string& name : {SessionMgr::Instance()->GetEnemyLeagueMap(),
                                    std::string{DataMgr::Instance()->Constants()->DefaultLeagueMap}}) {
        if (name.starts_with(MAP_PREFIX) && World::Get<Scenes>().IsRegistered(name)) return name;
    }
    return FALLBACK_MAP;
}

void Arena::OnCreated() {
    Instance();
    // Opened by itself, the arena has had no loading scene to add its map.
    if (!SessionMgr::Instance()->IsLoggedIn()) World::Get<Scenes>().Load(BattleMapName(), LoadMode::Additive);
}

void Arena::OnDestroyed() {
    for (const char* name : {POOL_BATTLE, POOL_PUZZLE}) {
        if (SpawnPool* pool = SpawnPool::Find(name)) pool->DespawnAll();
    }
    PoolMgr::DestroyPreloadPools();
}

void Arena::Stop() {
    for (Battle* battle : World::Get<Scenes>().FindAll<Battle>()) battle->Stop();
}

}  // namespace Vorn
