/*
 * Keeps HUD marks over things in the world. On each late frame a follower reads its target's
 * position, as long as that life lasts, and has the current MarkLayer project it to the screen.
 * Health bars and floating numbers build on this; a number moves only its label, so its flight
 * adds to the followed position.
 */
#include "battle/hud/world_marks.h"

#include "battle/match/battle_pools.h"
#include "engine/base/random.h"
#include "engine/ui/canvas.h"

namespace Vorn {
namespace {

constexpr float NUMBER_SECONDS = 0.6f;
constexpr float NUMBER_RISE = 34;
constexpr float NUMBER_DRIFT = 30;
// Blows that land together on one unit would otherwise print their numbers over each other.
constexpr float NUMBER_STAGGER = 18;

}  // namespace

Vec2 MarkLayer::ToScreen(Vec3 world) {
    const int64_t frame = World::Current().FrameCount();
    // The exchange stores this frame and returns the last one, so only a frame's first call
    // rebuilds the projection.
    if (std::exchange(projectedFrame, frame) != frame) projection = camera->ProjectionInto(camera->ScreenRect());
    return projection(world).position;
}

void WorldFollower::Follow(Object& followed) {
    target = followed;
    targetLife = followed;
    Place();
}

void WorldFollower::Place() {
    if (targetLife.IsAlive()) place = target->Position();
    if (MarkLayer* layer = MarkLayer::Current()) GetObject().SetPosition({layer->ToScreen(place), 0});
}

void UnitHpBar::Initialize(const UnitData& data) {
    const auto hp = static_cast<float>(data.Hp);
    // With 2000 hit points the share is 0.25 and the bar 20 + 100 * 0.25 = 45 wide; above 8000 it
    // stays at 120.
    const float width = Lerp(BAR_WIDTH_MIN, BAR_WIDTH_MAX, Clamp01((hp - HP_MIN) / (HP_MAX - HP_MIN)));
    GetObject().SetSize({width, GetObject().Size().y});
    hpBar->Set(hp, hp);
    LevelImg->sprite = data.Level > 0 && data.Level < std::ssize(levelSprites) ? levelSprites[data.Level] : plainBadge;
    SetActive(false);
}

void UnitHpBar::SetHp(float hp) {
    hpBar->SetValue(hp);
    SetActive(hp > 0);
}

void BattleNumber::Initialize(Object& followed, int value) {
    Follow(followed);
    number->SetNumber(value);
}

void BattleNumber::OnSpawned() {
    // Still a single draw: the fight takes its own chances from the same source, and a recorded game must replay alike.
    const uint32_t roll = Random::Bits();
    // The upper 24 bits give a value from 0 to just under 1, and the low 8 bits a separate one
    // from 0 to 1.
    const float across = static_cast<float>(roll >> 8) * 0x1p-24f;
    const float up = static_cast<float>(roll & 0xff) / 0xff;
    const Vec2 drift{Lerp(-NUMBER_DRIFT, NUMBER_DRIFT, across), NUMBER_STAGGER * up};
    Pose(0, drift);
    Tween{this, NUMBER_SECONDS, [this, drift](float progress) { Pose(progress, drift); }}
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { BattlePool(POOL_BATTLE).Despawn(GetObject()); });
}

void BattleNumber::Pose(float progress, Vec2 drift) {
    const float flown = Eased(Ease::OutCubic, progress);
    Object& label = number->GetObject();
    label.SetLocalPosition(Vec2{drift.x * flown, 12 + drift.y + NUMBER_RISE * flown});
    // Shrinks from 1.5 to 1 in the first fifth of the flight. The alpha below stays full for three
    // quarters of it, then falls to 0.
    label.SetLocalScale(Lerp(1.5f, 1, Clamp01(progress * 5)));
    label.Get<CanvasGroup>()->alpha = Clamp01((1 - progress) * 4);
}

}  // namespace Vorn
