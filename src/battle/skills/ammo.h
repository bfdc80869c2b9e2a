#pragma once

#include "battle/match/battlefield.h"
#include "engine/scene/templates.h"

namespace Vorn {

class ParticleSystem;
class TrailRenderer;

// A pooled projectile, on the root of each "Ammo/" template. It flies on the frame time, also while the fight is
// paused.
class Ammo : public Component {
public:
    static constexpr float MIN_DELTA = 0.2f;  // The longest sub-step.
    static constexpr float GRAVITY = 10;

    // Set by the template. Trails below the object are cleared for each flight.
    const Template* projectileTemplate = nullptr;  // What flies, made below the object when that is created.
    Vec3 projectileRPS{0};                         // Turns a second about each axis; with none it faces where it flies.
    const Template* impactTemplate = nullptr;      // Carries a PooledEffect.

    void Initialize(Battlefield& battlefield, const Attacker& shooter, Ref<SkillData> skill, int attack);
    // Launches it at a point within `radius` of the target. A shot that cannot fly is dropped.
    void SetTargetUnit(const IBattleObject& target, float radius);
    // One sub-step of the flight. False once the projectile is gone.
    bool Process(float seconds);
    void Die();

    Vec3 CurrentPosition() const { return GetObject().Position(); }
    Vec3 TailPosition() const { return tailPosition; }
    Vec3 Velocity() const { return speed; }

private:
    void OnCreated() override;
    void OnSpawned() override;
    void OnFrame(float dt) override;

    Vec3 Aim(const IBattleObject& target, float radius) const;
    void Turn(float seconds);
    bool StrikeWhatItPasses();
    void BurstOnGround();
    void Hit(const Battlefield::Targets& targets) const;
    void ShowImpact() const;

    Handle<Object> projectile;  // The part that spins.
    Handle<Battlefield> field;
    Attacker attacker;
    Ref<SkillData> skillData;
    int atk = 0;
    UnitSide targetSide{};
    Vec3 speed{0};
    Vec3 prevPosition{0};
    Vec3 tailPosition{0};
    float flyingDistance = 0;
    std::vector<Target> hitUnits;
    // Reused from hit to hit: the bodies that the shot passes, and those that one hit strikes.
    Battlefield::Targets passing, struck;
    std::vector<TrailRenderer*> trails;
};

// On the root of each "Effect/" template: returns it to its pool once its particles have died out.
class PooledEffect : public Component {
public:
    bool autoDespawn = true;

private:
    void OnSpawned() override;
    void DespawnWhenSpent();

    std::vector<ParticleSystem*> particles;
};

}  // namespace Vorn
