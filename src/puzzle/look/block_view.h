#pragma once

#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "puzzle/board/puzzle_block.h"

namespace Vorn {

// Plays the pictures "Sprite/<sheet>/0", "1", ... in its object's image, round and round.
class SpriteObject : public Component {
public:
    explicit SpriteObject(std::string_view spriteSheet, float framePerSec = 10);

private:
    void OnFrame(float dt) override;

    std::vector<Sprite> sprites;
    float secPerFrame;
    float elapsedTime = 0;
    size_t currentFrame = 0;
};

// Shows one block for as long as it exists, and then goes back to its pool.
class BlockView : public Component {
public:
    Handle<Object> face;  // What bounces and pulses.
    Handle<Image> backing;
    Handle<Image> gem;
    Handle<Image> orb;

    void Show(PuzzleBlock& shown);
    const PuzzleBlock* Block() const { return block; }

private:
    // What the pictures were last chosen for.
    struct Look {
        PuzzleBlockType type;
        PuzzleBlockState state;
        bool wasted;

        bool operator==(const Look&) const = default;
    };

    void OnLateFrame(float dt) override;
    Look CurrentLook() const;
    void Dress();
    void Follow(float dt);
    void Land();
    void Shatter();
    float FaceScale() const;

    Handle<PuzzleBlock> block;
    Look look{};
    Tween landSequence;
    float lookTime = 0;
    float hintTime = 0;
    bool placed = false;
    bool wasFalling = false;
    bool shattered = false;
};

}  // namespace Vorn
