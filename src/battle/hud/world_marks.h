#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "protocol/tables/units.h"

// The pooled pieces of the HUD that stand over a unit.
namespace Vorn {

// The UI object that they are spawned under. A scene without one shows none.
class MarkLayer : public Listed<MarkLayer> {
public:
    explicit MarkLayer(Camera& camera) : camera(camera) {}

    static MarkLayer* Current() { return Running().empty() ? nullptr : Running().back(); }

    // Worked out once a frame for all the marks.
    Vec2 ToScreen(Vec3 world);

private:
    Handle<Camera> camera;
    Projection projection;
    int64_t projectedFrame = -1;
};

// Keeps its UI object over an object of the world, and stays where that was once it has gone back to its pool.
class WorldFollower : public Component {
public:
    void Follow(Object& followed);

private:
    void OnLateFrame(float) override { Place(); }
    void Place();

    Handle<Object> target;
    Owner targetLife;
    Vec3 place{0};
};

// Hidden until the unit is first hurt or healed.
class UnitHpBar : public WorldFollower {
public:
    static constexpr float HP_MIN = 0, HP_MAX = 8000;
    static constexpr float BAR_WIDTH_MIN = 20, BAR_WIDTH_MAX = 120;

    Handle<ValueBar> hpBar;
    Handle<Image> LevelImg;
    std::vector<Sprite> levelSprites;

    void Initialize(const UnitData& data);
    void SetHp(float hp);
    void SetActive(bool active) { GetObject().SetActive(active); }

private:
    void OnCreated() override { plainBadge = LevelImg ? LevelImg->sprite : nullptr; }

    Sprite plainBadge;
};

// A damage or heal number. It pops up, floats off and goes back to the "Battle" pool.
class BattleNumber : public WorldFollower {
public:
    Color DamageColor;
    Color HealColor;
    Handle<Label> number;

    void Initialize(Object& followed, int value);
    void SetAsDamage() { number->style.color = DamageColor; }
    void SetAsHeal() { number->style.color = HealColor; }

private:
    void OnSpawned() override;
    void Pose(float progress, Vec2 drift);
};

}  // namespace Vorn
