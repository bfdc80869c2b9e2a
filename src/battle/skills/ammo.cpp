/*
 * Flies pooled projectiles from launch to impact and returns them, and the effects they leave, to
 * their pools. After a spawn the caller must call Initialize and then SetTargetUnit, which reads
 * the skill stored by the former. OnFrame then cuts the frame into sub-steps for Process, which
 * moves the shot, looks for hits, checks the ground and the bounds, and ends the flight through
 * Die. PooledEffect instead polls its particles on a timer.
 */
#include "battle/skills/ammo.h"

#include "battle/match/battle_pools.h"
#include "battle/units/unit.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"

namespace Vorn {
namespace {

// Measured from the world's origin: x and z may run from -25 to 25, y up to 50.
constexpr Vec3 BOUNDS_EXTENT{25, 50, 25};
constexpr float REVOLUTION_DEGREE = 360;
constexpr float TURNING_SPEED = 10;
constexpr float EFFECT_CHECK_INTERVAL = 0.5f;

Vec3 RandomOffset(float radius) {
    const float angle = Random::Range(0.0f, 2 * PI);
    const float inUnitCircle = std::sqrt(Random::Value());
    return Vec3{std::cos(angle), std::sin(angle), 0} * inUnitCircle * Random::Range(0.0f, radius);
}

}  // namespace

void Ammo::OnCreated() {
    // Done once per pooled object; later flights reuse the same model.
    if (projectileTemplate) projectile = projectileTemplate->Instantiate(&GetObject());
}

void Ammo::OnSpawned() {
    GetObject().GetAllInChildren(trails);
    // The object comes back from an earlier flight, and an old trail would otherwise stretch to
    // the new start.
    for (TrailRenderer* trail : trails) trail->Clear();
    World::Get<Audio>().FireEvent("AmmoSpawned");
}

void Ammo::Initialize(Battlefield& battlefield, const Attacker& shooter, Ref<SkillData> skill, int attack) {
    field = battlefield;
    attacker = shooter;
    skillData = std::move(skill);
    atk = attack;
    flyingDistance = 0;
    // Without this a reused projectile would pass through bodies that its last flight had hit.
    hitUnits.clear();
}

Vec3 Ammo::Aim(const IBattleObject& target, float radius) const {
    const Vec3 origin = CurrentPosition();
    const Vec3 aim = target.HitPosition() + (radius > 0 ? RandomOffset(radius) : Vec3{0}) - origin;
    const auto* runner = dynamic_cast<const Unit*>(&target);
    // Towers and units that are not running need no lead.
    if (!runner || runner->StateName() != UnitState::RUN) return aim;

    // The lead takes two guesses at the flight time and aims for their mean. At speed 5 and
    // distance 10 the first is 2 s; if the runner will then be 12 away, the second is 2.4 s, and
    // the shot aims at where it is after 2.2 s.
    const float firstGuess = glm::length(aim) / skillData->ProjectileSpeed;
    const float secondGuess =
        glm::distance(runner->GetElapsedHitPosition(firstGuess), origin) / skillData->ProjectileSpeed;
    return runner->GetElapsedHitPosition((firstGuess + secondGuess) * 0.5f) - origin;
}

void Ammo::SetTargetUnit(const IBattleObject& target, float radius) {
    targetSide = target.Side();
    // All positions start at the muzzle, so the first sub-step does not sweep from where the last
    // flight ended.
    prevPosition = tailPosition = CurrentPosition();
    const Vec3 aim = Aim(target, radius);
    speed = Normalized(aim) * skillData->ProjectileSpeed;
    if (skillData->ProjectileType == ProjectileType::Curved) {
        const float flightTime = glm::length(aim) / skillData->ProjectileSpeed;
        // The rise that brings the arc to the aimed height at the end of the flight. For a level
        // target 2 s away it is 0 + 5 * 2 = 10, which gravity uses up after 1 s, at the top.
        speed.y = aim.y / flightTime + GRAVITY / 2 * flightTime;
    }
    // A ProjectileSpeed of 0 ends here, as a pace of zero or, through the division above, an
    // infinite one.
    if (const float pace = glm::length(speed); pace == 0 || !std::isfinite(pace)) Die();
}

void Ammo::OnFrame(float dt) {
    if (!field) return Die();
    // A frame of 0.5 s runs as 0.2, 0.2 and a rest of 0.1. The loop must stop once Process answers
    // false, as the object is then back in its pool.
    for (; dt >= MIN_DELTA; dt -= MIN_DELTA) {
        if (!Process(MIN_DELTA)) return;
    }
    Process(dt);
}

bool Ammo::Process(float seconds) {
    // The tail lags two sub-steps behind: after moves from 0 to 1 to 2 it is at 0. The sweep for
    // hits therefore covers the last two moves.
    tailPosition = std::exchange(prevPosition, CurrentPosition());
    GetObject().SetPosition(prevPosition + speed * seconds);
    Turn(seconds);
    if (skillData->ProjectileType == ProjectileType::Curved) speed.y -= GRAVITY * seconds;
    // Only level distance counts towards the range, so a high arc does not shorten it.
    flyingDistance += std::hypot(speed.x, speed.z) * seconds;

    const auto range = static_cast<float>(skillData->ProjectileLength);
    // A range of 0 means no limit. A shot past its range is spent before it can strike, and a
    // spent one does not burst on the ground as well.
    const bool spent = (range > 0 && flyingDistance > range) || StrikeWhatItPasses();
    const bool landed = !spent && CurrentPosition().y <= 0;
    if (landed) BurstOnGround();
    const bool flies = !spent && !landed && glm::all(glm::lessThanEqual(glm::abs(CurrentPosition()), BOUNDS_EXTENT));
    if (!flies) Die();
    return flies;
}

void Ammo::Turn(float seconds) {
    if (projectileRPS == Vec3{0}) {
        const float share = Clamp01(World::Current().DeltaTime() * TURNING_SPEED);
        GetObject().SetRotation(glm::slerp(GetObject().Rotation(), LookRotation(speed), share));
    } else if (projectile) {
        // 2 turns a second over 0.1 s give 72 degrees. Normalizing keeps rounding errors from
        // adding up over many steps.
        const Quat spin = EulerRotation(projectileRPS * REVOLUTION_DEGREE * seconds);
        projectile->SetLocalRotation(glm::normalize(projectile->LocalRotation() * spin));
    }
}

// Answers whether a hit has used the projectile up.
bool Ammo::StrikeWhatItPasses() {
    const SkillData& skill = *skillData;
    field->FindTargetsPassing(targetSide, tailPosition, CurrentPosition(), passing);
    for (IBattleObject* object : passing) {
        // Successive sweeps overlap, so a piercing shot would meet the same body again and hurt it
        // twice.
        const bool struckBefore = std::ranges::find(hitUnits, object, &Target::Get) != hitUnits.end();
        if (struckBefore || object->IsDead() || !TypeExt::Includes(object->Tag(), skill.TargetUnitTag)) continue;
        hitUnits.emplace_back(object);
        if (skill.AreaRange > 0) {
            // Fills `struck`, not `passing`, because the loop is still walking through the latter.
            field->FindTargets(targetSide, CurrentPosition(), skill, struck);
        } else {
            struck.assign(1, object);
        }
        Hit(struck);
        ShowImpact();
        if (skill.ShakeRange > 0 && skill.ShakeDuration > 0) field->onShake.Fire(skill.ShakeRange, skill.ShakeDuration);
        if (skill.ProjectileAttribute != ProjectileAttribute::Pierce) return true;
    }
    return false;
}

void Ammo::BurstOnGround() {
    // Put on the ground first, so that the search and the impact both use the point at height 0.
    GetObject().SetPosition(CurrentPosition() * Vec3{1, 0, 1});
    if (skillData->AreaRange > 0) {
        field->FindGroundTargets(targetSide, CurrentPosition(), *skillData, struck);
        Hit(struck);
    }
    ShowImpact();
}

void Ammo::Hit(const Battlefield::Targets& targets) const {
    for (IBattleObject* target : targets) target->TakeDamage(attacker, skillData, atk);
}

void Ammo::ShowImpact() const {
    if (impactTemplate)
        BattlePool(POOL_EFFECT).Spawn(*impactTemplate, nullptr, CurrentPosition(), GetObject().Rotation());
}

void Ammo::Die() {
    BattlePool(POOL_SKILL).Despawn(GetObject());
}

void PooledEffect::OnSpawned() {
    World::Get<Audio>().FireEvent("EffectSpawned");
    if (autoDespawn) Delay(this, EFFECT_CHECK_INTERVAL, [this] { DespawnWhenSpent(); });
}

void PooledEffect::DespawnWhenSpent() {
    GetObject().GetAllInChildren(particles);
    // An effect without particle systems counts as spent at the first check. One whose particles
    // die after 1.2 s goes back at the check near 1.5 s.
    if (std::ranges::any_of(particles, &ParticleSystem::IsAlive)) {
        Delay(this, EFFECT_CHECK_INTERVAL, [this] { DespawnWhenSpent(); });
    } else {
        BattlePool(POOL_EFFECT).Despawn(GetObject());
    }
}

}  // namespace Vorn
