/*
 * Finds spawn pools by name and records those that outlive a scene in two groups, each destroyed
 * as a whole. Pools that GetPool makes enter neither record.
 */
#include "frame/pool_mgr.h"

namespace Vorn::PoolMgr {
namespace {

using Pools = std::map<std::string, Handle<SpawnPool>>;

struct Records {
    Pools persistentPools;
    Pools preloadPools;
};

void DestroyAll(Pools& pools) {
    // The record is emptied before the first pool is destroyed, and a handle whose pool is already
    // gone is skipped.
    for (const auto& [name, pool] : std::exchange(pools, {})) {
        if (pool) pool->GetObject().Destroy();
    }
}

}  // namespace

SpawnPool* GetPool(const std::string& name, bool autoCreate) {
    SpawnPool* pool = SpawnPool::Find(name);
    return pool || !autoCreate ? pool : &SpawnPool::Create(name);
}

bool HasPool(std::string_view name) {
    return SpawnPool::Find(name) != nullptr;
}

SpawnPool& CreatePreloadPool(const std::string& name, bool persistent) {
    auto& records = World::Get<Records>();
    Pools& pools = persistent ? records.persistentPools : records.preloadPools;
    // An entry stays until its whole group is destroyed, and blocks its name until then.
    if (pools.contains(name)) throw std::invalid_argument("The pool \"" + name + "\" exists already");
    SpawnPool& pool = SpawnPool::Create(name);
    pool.GetObject().KeepAcrossScenes();
    pools[name] = pool;
    return pool;
}

void DestroyPreloadPools() {
    DestroyAll(World::Get<Records>().preloadPools);
}

void DestroyPersistentPools() {
    DestroyAll(World::Get<Records>().persistentPools);
}

}  // namespace Vorn::PoolMgr
