#pragma once

#include "engine/anim/tween.h"
#include "engine/render/effect.h"
#include "engine/ui/image.h"
#include "puzzle/board/puzzle_block.h"

// Those that come from the pool "Puzzle" go back to it by themselves.
namespace Vorn {

// A burst of particles.
class PuzzleEffect : public Component {
public:
    bool autoDespawn = true;

    void Tint(Color color);

private:
    void OnSpawned() override;
    void CheckLater();
};

// The flash of a line along its row or column.
class FxBeam : public Component {
public:
    Handle<Image> line;
    Handle<Object> beamStart;
    Handle<Object> beamEnd;

    void SetBeam(Vec2 start, Vec2 end, float duration);
};

// A point of spirit on its way from a block to a card.
class PuzzleSpirit : public Component {
public:
    Handle<Image> glow;
    Handle<Image> gem;
    Handle<TrailRenderer> trail;

    // The target is in the space of its parent.
    void Fly(PuzzleBlockType type, Vec2 target, float duration);
};

// Flashes the board red.
class PuzzleWarningPanel : public Component {
public:
    void SetWarning(bool warning);

private:
    void OnCreated() override;

    Handle<ColorFill> redPanel;
    Tween warningSequence;
};

}  // namespace Vorn
