/*
 * Looks up the pools and templates of a battle by name, creating a pool on first use and reporting
 * a template that cannot be found.
 */
#include "battle/match/battle_pools.h"

#include "engine/resources/resources.h"
#include "frame/pool_mgr.h"

namespace Vorn {

SpawnPool& BattlePool(const char* name) {
    if (SpawnPool* pool = SpawnPool::Find(name)) return *pool;
    // The views compare the characters; comparing the bare pointers could fail for equal names.
    const bool lastsTheRun = name == std::string_view{POOL_BATTLE} || name == std::string_view{POOL_PUZZLE};
    return PoolMgr::CreatePreloadPool(name, lastsTheRun);
}

const Template* FindBattleTemplate(const char* folder, const std::string& name) {
    if (name.empty()) return nullptr;
    const Template* found = World::Get<Templates>().Find(folder + name);
    if (!found) World::Get<Resources>().ReportMissing(folder + name);
    return found;
}

}  // namespace Vorn
