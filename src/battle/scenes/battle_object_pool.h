#pragma once

#include "frame/object_pool.h"
#include "frame/singleton.h"

namespace Vorn {

// A scene's own stock of puzzle blocks. The board does not draw on it: it has the pool "Puzzle".
class BattleObjectPool : public SceneObject<BattleObjectPool> {
public:
    Kelmo::ObjectPool<PoolableObject> puzzleBlockPool{BLOCK_AMOUNT,
                                                      [this]() -> PoolableObject& { return CreateBlock(); }};

private:
    static constexpr int BLOCK_AMOUNT = 100;

    void OnCreated() override { puzzleBlockPool.Allocate(); }
    void OnDestroyed() override { puzzleBlockPool.Dispose(); }
    PoolableObject& CreateBlock();
};

}  // namespace Vorn
