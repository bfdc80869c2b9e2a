#include "battle/hud/world_marks.h"

#include "battle/match/battle_pools.h"
#include "engine/base/random.h"
#include "engine/ui/canvas.h"

namespace Vorn {
namespace {

constexpr float NUMBER_SECONDS = 0.6f;
constexpr float NUMBER_RISE = 34;
constexpr float NUMBER_DRIFT = 20;

}  // namespace

Vec2 MarkLayer::ToScreen(Vec3 world) {
    const int64_t frame = World::Current().FrameCount();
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
    const float drift = Random::Range(-NUMBER_DRIFT, NUMBER_DRIFT);
    Pose(0, drift);
    Tween{this, NUMBER_SECONDS, [this, drift](float progress) { Pose(progress, drift); }}
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { BattlePool(POOL_BATTLE).Despawn(GetObject()); });
}

void BattleNumber::Pose(float progress, float drift) {
    const float flown = Eased(Ease::OutCubic, progress);
    Object& label = number->GetObject();
    label.SetLocalPosition(Vec2{drift * flown, 12 + NUMBER_RISE * flown});
    label.SetLocalScale(Lerp(1.5f, 1, Clamp01(progress * 5)));
    label.Get<CanvasGroup>()->alpha = Clamp01((1 - progress) * 4);
}

}  // namespace Vorn
