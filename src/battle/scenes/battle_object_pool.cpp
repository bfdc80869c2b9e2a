/*
 * Builds one puzzle block for the scene's pool whenever that pool calls back for another.
 */
#include "battle/scenes/battle_object_pool.h"

#include "puzzle/look/puzzle_templates.h"

namespace Vorn {

PoolableObject& BattleObjectPool::CreateBlock() {
    // The block is made below this object and gets its PoolableObject here.
    auto& block = PuzzleTemplates::BLOCK.Instantiate(&GetObject()).Add<PoolableObject>();
    block.Create(puzzleBlockPool);
    return block;
}

}  // namespace Vorn
