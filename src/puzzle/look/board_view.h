#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/templates.h"
#include "puzzle/puzzle.h"

namespace Vorn {

// Shows the puzzle of its object. The layers share the puzzle's space.
class BoardView : public Component {
public:
    static constexpr float EFFECT_DURATION = 0.3f;

    Handle<Object> blocks;
    Handle<Object> liftedBlocks;  // Above the tutorial's shade.
    Handle<Object> effectTransform;
    Handle<Object> shaken;

    void ShowShards(const PuzzleBlock& block);
    // Lifts the blocks of these cells, and puts all others back.
    void Lift(std::span<const Coordinate> cells);

private:
    void OnCreated() override;
    void ShowBlock(PuzzleBlock& block);
    void ShowSpirit(const PuzzleBlock& block, int gauge);
    void ShowEffect(const PuzzleEffectInfo& effect);
    void ShowBomb(const Template& recipe, Coordinate cell, float shakeStrength);
    void ShowBeam(Coordinate from, Coordinate to);
    Object& SpawnEffect(const Template& recipe, Vec2 position);

    Handle<Puzzle> puzzle;
    Tween shake;
};

}  // namespace Vorn
