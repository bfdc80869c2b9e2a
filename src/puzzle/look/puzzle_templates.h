#pragma once

#include "engine/scene/spawn_pool.h"
#include "puzzle/board/puzzle_block.h"

// What the board takes from the pool "Puzzle". Their lengths are in cells.
namespace Vorn::PuzzleTemplates {

SpawnPool& Pool();

extern const Template BLOCK;
extern const Template SPIRIT;
extern const Template SHARDS;
extern const Template BOMB;
extern const Template LARGE_BOMB;
extern const Template BEAM;

Color ColorOf(PuzzleBlockType type);
// Such as "Puzzle/gem_red" for the kind "gem".
std::string SpriteOf(std::string_view kind, PuzzleBlockType type);

}  // namespace Vorn::PuzzleTemplates
