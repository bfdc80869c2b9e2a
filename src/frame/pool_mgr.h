#pragma once

#include "engine/scene/spawn_pool.h"

// Which spawn pools exist, and for how long.
namespace Vorn::PoolMgr {

// With `autoCreate`, a pool that does not exist is made in the active scene, and goes with that.
SpawnPool* GetPool(const std::string& name, bool autoCreate = true);
bool HasPool(std::string_view name);

// A pool that outlives scene changes: a persistent one for the whole run, any other until DestroyPreloadPools.
// Throws for a name that is recorded already.
SpawnPool& CreatePreloadPool(const std::string& name, bool persistent);
void DestroyPreloadPools();
void DestroyPersistentPools();

}  // namespace Vorn::PoolMgr
