/*
 * Connects the board's events to what the player sees and hears. On creation it subscribes to the
 * Puzzle on its own object, and from then on each new block, launched spirit or queued effect
 * spawns an object from the pool. Block views later call back into ShowShards when they shatter.
 */
#include "puzzle/look/board_view.h"

#include "engine/audio/audio.h"
#include "puzzle/look/block_view.h"
#include "puzzle/look/board_effects.h"
#include "puzzle/look/puzzle_templates.h"

namespace Vorn {

using namespace PuzzleTemplates;

void BoardView::OnCreated() {
    puzzle = GetObject().Get<Puzzle>();
    puzzle->Grid().onCreated.Add(this, &BoardView::ShowBlock);
    puzzle->onSpiritLaunched.Add(this, &BoardView::ShowSpirit);
    puzzle->onEffect.Add(this, &BoardView::ShowEffect);
}

void BoardView::ShowBlock(PuzzleBlock& block) {
    Pool().Spawn(BLOCK, blocks).Get<BlockView>()->Show(block);
}

Object& BoardView::SpawnEffect(const Template& recipe, Vec2 position) {
    return Pool().Spawn(recipe, effectTransform, {position, 0});
}

void BoardView::ShowShards(const PuzzleBlock& block) {
    SpawnEffect(SHARDS, block.position).Get<PuzzleEffect>()->Tint(ColorOf(block.blockType));
}

void BoardView::ShowSpirit(const PuzzleBlock& block, int gauge) {
    // The gauge lies outside the board, so its position is converted to the space of the effects'
    // parent, where the spirit flies.
    const Vec2 card = effectTransform->ToLocal(puzzle->host->GaugePosition(gauge));
    SpawnEffect(SPIRIT, block.cell.Position()).Get<PuzzleSpirit>()->Fly(block.blockType, card, Puzzle::SPIRIT_FLIGHT);
}

void BoardView::ShowEffect(const PuzzleEffectInfo& effect) {
    const auto [row, col] = effect.cell;
    switch (effect.type) {
        case PuzzleEffectType::Bomb: return ShowBomb(BOMB, effect.cell, 5);
        case PuzzleEffectType::LBomb: return ShowBomb(LARGE_BOMB, effect.cell, 11);
        case PuzzleEffectType::HBeam: return ShowBeam({row, 0}, {row, PuzzleGrid::COLUMN - 1});
        case PuzzleEffectType::VBeam: return ShowBeam({PuzzleGrid::ROW - 1, col}, {0, col});
    }
}

void BoardView::ShowBomb(const Template& recipe, Coordinate cell, float shakeStrength) {
    SpawnEffect(recipe, cell.Position());
    World::Get<Audio>().FireEvent("EffectSpawned");
    World::Get<Audio>().Play("bomb");
    // A shake that is still running is left to finish, even when the new bomb is stronger.
    if (!shake.IsActive()) shake = Tweens::Shake(*shaken, shakeStrength, EFFECT_DURATION);
}

void BoardView::ShowBeam(Coordinate from, Coordinate to) {
    // The starting position does not matter, as SetBeam places the beam between its two ends.
    SpawnEffect(BEAM, Vec2{0}).Get<FxBeam>()->SetBeam(from.Position(), to.Position(), EFFECT_DURATION);
    World::Get<Audio>().FireEvent("EffectSpawned");
}

// Sorts all views between the two parents, so a call also puts back those lifted before; an empty
// list lowers every one.
void BoardView::Lift(std::span<const Coordinate> cells) {
    for (const BlockView* view : GetObject().GetAllInChildren<BlockView>()) {
        const bool lifted = view->Block() && std::ranges::find(cells, view->Block()->cell) != cells.end();
        view->GetObject().SetParent(lifted ? *liftedBlocks : *blocks);
    }
}

}  // namespace Vorn
