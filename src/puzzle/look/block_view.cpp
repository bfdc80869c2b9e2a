/*
 * Draws one block of the rules with a pooled object, and plays simple picture loops. Show ties a
 * view to a block; from then on OnLateFrame compares the block with what was last drawn, and
 * changes pictures, position, scale and fade to match. The view only reads the block. Movement
 * goes to the object itself, while bounces and pulses go to the face inside it, so the two do not
 * disturb each other.
 */
#include "puzzle/look/block_view.h"

#include "engine/audio/audio.h"
#include "puzzle/look/board_view.h"
#include "puzzle/look/puzzle_templates.h"

namespace Vorn {
namespace {

constexpr float FADE_OUT_MULTIPLIER = 3;
constexpr float SWELL_TIME = 0.3f;

// A wasted block throbs in three steps as it fades.
float WastedScale(float seconds) {
    constexpr float KEYS[]{1, 1.1f, 0.9f, 1.5f};
    // The cap keeps step at 2 or less, so that step + 1 stays inside KEYS. At 0.15 seconds steps
    // is 1.5, halfway from 1.1 to 0.9, which gives 1.
    const float steps = std::min(seconds * 10, 2.999f);
    const int step = FloorToInt(steps);
    return Lerp(KEYS[step], KEYS[step + 1], steps - static_cast<float>(step));
}

}  // namespace

SpriteObject::SpriteObject(std::string_view spriteSheet, float framePerSec) : secPerFrame(1 / framePerSec) {
    auto& library = World::Get<SpriteLibrary>();
    // The count so far is the next number to look for, so the first missing number ends the
    // sequence.
    while (Sprite next = library.Find(fmt::format("Sprite/{}/{}", spriteSheet, sprites.size())))
        sprites.push_back(std::move(next));
}

void SpriteObject::OnFrame(float dt) {
    elapsedTime += dt;
    if (sprites.empty() || elapsedTime <= secPerFrame) return;
    // Keeps the remainder, so that the pace does not drift. A long frame still moves on by one
    // picture.
    elapsedTime -= secPerFrame;
    currentFrame = (currentFrame + 1) % sprites.size();
    GetObject().Get<Image>()->sprite = sprites[currentFrame];
}

void BlockView::Show(PuzzleBlock& shown) {
    block = shown;
    placed = wasFalling = shattered = false;
    // Starts with the swell already over, so a new block does not pulse as if it had just changed.
    lookTime = SWELL_TIME;
    gem->color = Color::White();
    face->SetLocalPosition(Vec2{0});
    // Out of sight until the rules have said where it starts.
    face->SetLocalScale(0);
    Dress();
}

// A rainbow looks the same whatever its type or waste, and a wasted block loses the picture of its
// special.
BlockView::Look BlockView::CurrentLook() const {
    if (block->IsRainbowState()) return {PuzzleBlockType::Rainbow, PuzzleBlockState::Normal, false};
    return {block->blockType, block->wasted ? PuzzleBlockState::Normal : block->blockState, block->wasted};
}

void BlockView::Dress() {
    look = CurrentLook();
    const bool bomb = look.state == PuzzleBlockState::Bomb;
    const bool special = look.state != PuzzleBlockState::Normal;
    gem->SetSprite(PuzzleTemplates::SpriteOf("gem", look.type));
    gem->grey = look.wasted;
    gem->GetObject().SetLocalScale(special ? 0.64f : 1);
    backing->sprite = special ? LoadSprite(PuzzleTemplates::SpriteOf(bomb ? "bomb" : "line", look.type)) : nullptr;
    backing->GetObject().SetLocalAngle(look.state == PuzzleBlockState::LineV ? 90 : 0);
    orb->GetObject().SetActive(bomb || look.type == PuzzleBlockType::Rainbow);
}

void BlockView::OnLateFrame(float dt) {
    // The handle is empty once the block is gone, which sends the view back to the pool.
    if (!block) return PuzzleTemplates::Pool().Despawn(GetObject());

    lookTime += dt;
    hintTime = block->hinted ? hintTime + dt : 0;
    if (CurrentLook() != look) {
        Dress();
        lookTime = 0;
        if (!block->cleared) World::Get<Audio>().Play("special_made");
    }
    Follow(dt);
    if (block->cleared && !shattered) Shatter();
    face->SetLocalScale(FaceScale());
    // Fully faded a third of a second after clearing.
    if (block->wasted)
        gem->color.a = Clamp01(1 - FADE_OUT_MULTIPLIER * (PuzzleBlock::DESTROY_DELAY - block->destroyDelay));
}

void BlockView::Follow(float dt) {
    // The rules move a block forty times a second, which would judder on any display.
    constexpr float CATCH_UP = 50;
    constexpr float NEAR_ENOUGH = 0.002f;
    const Vec2 shown = GetObject().LocalPosition();
    const bool snaps = !std::exchange(placed, true) || glm::distance(shown, block->position) < NEAR_ENOUGH;
    // The exponential leaves the same share of the gap after a given time at any frame rate: after
    // 0.02 seconds about 37 percent is left.
    GetObject().SetLocalPosition(snaps ? block->position : glm::mix(block->position, shown, std::exp(-CATCH_UP * dt)));
    if (std::exchange(wasFalling, block->falling) && !block->falling) Land();
}

void BlockView::Land() {
    // An unfinished bounce would pull the face against the new one.
    landSequence.Kill();
    landSequence = Sequence(this)
                       .Append(Tweens::MoveLocal(*face, {0, 0.07f, 0}, 0.1f).SetEase(Ease::OutBounce))
                       .Append(Tweens::MoveLocal(*face, Vec3{0}, 0.1f).SetEase(Ease::InBounce));
}

void BlockView::Shatter() {
    shattered = true;
    if (block->IsRainbowed()) World::Get<Audio>().Play("rainbow");
    if (!look.wasted) GetObject().GetInParents<BoardView>()->ShowShards(*block);
}

float BlockView::FaceScale() const {
    constexpr float VANISH_TIME = 0.08f;
    constexpr float HINT_PERIOD = 0.2f;
    const float clearedFor = PuzzleBlock::DESTROY_DELAY - block->destroyDelay;
    if (block->wasted) return WastedScale(clearedFor);
    // Grows to 1.25 in 0.08 seconds, then vanishes.
    if (block->cleared) return clearedFor < VANISH_TIME ? 1 + 0.25f * clearedFor / VANISH_TIME : 0;
    if (lookTime < SWELL_TIME) return 1 + 0.4f * std::sin(PI * lookTime / SWELL_TIME);
    // Without a hint the cosine is 1, and so is the scale. A hint swings it up to 1.1 and back
    // every 0.2 seconds.
    return 1.05f - 0.05f * std::cos(2 * PI * hintTime / HINT_PERIOD);
}

}  // namespace Vorn
