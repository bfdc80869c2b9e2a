/*
 * Chooses what a unit walks to and carries it there in two stages. The unit's states ask for a
 * target, check whether it is out of reach and order a step. Steps and turns gather in `queued`,
 * and the physics step takes the lot and applies it to the body. Updates may therefore come more
 * or less often than physics steps without a move being lost or done twice.
 */
#include "battle/towers/tower.h"
#include "battle/units/unit.h"

namespace Vorn {
namespace {

constexpr float TURNING_SPEED = 10;
// A body that is faster than this is sliding out a knock-back and cannot walk.
constexpr float SLIDING_SPEED = 1;

}  // namespace

// Enemy, EnemyFront and Ally fall back to the tower of the side they look at when the field finds
// no unit. AllyFront has no such fallback, so callers must expect null even in a running battle.
IBattleObject* Unit::GetTargetUnit() const {
    if (!field) return nullptr;
    const UnitTag tag = unitData->MoveTargetUnitTag;
    const UnitSide enemy = Battlefield::GetOppositeSide(unitSide);
    const auto orTower = [&](IBattleObject* found, UnitSide side) { return found ? found : field->GetTower(side); };
    switch (unitData->MoveTargetType) {
        case MoveTargetType::Enemy: return orTower(field->GetClosestTargetUnit(*this, enemy, tag), enemy);
        case MoveTargetType::EnemyFront: return orTower(field->GetFrontUnit(*this, enemy, tag), enemy);
        case MoveTargetType::Ally: return orTower(field->GetClosestTargetUnit(*this, unitSide, tag), unitSide);
        case MoveTargetType::AllyFront: return field->GetFrontUnit(*this, unitSide, tag);
        default: return nullptr;
    }
}

void Unit::FindTargetUnit() {
    const IBattleObject* target = MoveTarget();
    const bool atTower = target && target->ObjectType() == BattleObjectType::Tower &&
                         glm::distance(target->HitPosition(), HitPosition()) <= ReachTo(*target);
    // A tower within reach is kept, while any other target is chosen anew on each call.
    if (!atTower) moveTarget = GetTargetUnit();
}

bool Unit::NeedToRun() const {
    const IBattleObject* target = MoveTarget();
    return target && glm::distance(Position(), target->Position()) > ReachTo(*target);
}

void Unit::MoveTowards(int ms) {
    const IBattleObject* target = MoveTarget();
    if (!target) return;
    const Vec3 position = Position();
    const Vec3 direction = agent.Direction(position, target->Position());
    Walk(direction, ms);
    // The path penalty follows the unit in jumps: it moves once the unit is farther than the bias
    // from where it was last set, and stays put while the agent gives no direction.
    if (direction != Vec3{0} && glm::distance(position, penaltyPosition) > UNIT_PATH_PENALTY_BIAS) {
        penaltyNode.Set(position, UNIT_PATH_PENALTY);
        penaltyPosition = position;
    }
}

void Unit::Walk(Vec3 direction, int ms) {
    RotateTowards(direction, false);
    velocity = direction * Speed();
    // Adds to a position that is already queued. At speed 2, two updates of 50 ms before one
    // physics step queue 0.1 + 0.1 = 0.2, where starting from the feet each time would lose the
    // first.
    queued.position = queued.position.value_or(GetFeetPosition()) + velocity * static_cast<float>(ms) / 1000.0f;
}

bool Unit::IsFrontOf(const IBattleObject& other) const {
    return unitSide == UnitSide::Player ? Position().x > other.Position().x : Position().x < other.Position().x;
}

void Unit::RotateTowards(Vec3 direction, bool immediate) {
    direction.y = 0;
    if (Normalized(direction) == Vec3{0}) return;
    // At a frame of 0.02 s this closes 0.2 of the remaining turn; from 0.1 s upwards the unit
    // faces the direction at once.
    const float share = immediate ? 1 : Clamp01(TURNING_SPEED * World::Current().DeltaTime());
    queued.rotation = glm::slerp(queued.rotation.value_or(GetObject().Rotation()), LookRotation(direction), share);
}

void Unit::OnPhysicsStep(float) {
    // Emptying the queue first means that a step the body cannot take now is dropped, not made up
    // for later.
    const Motion motion = std::exchange(queued, {});
    // An impulse takes precedence over a walk queued for the same step; the turn is applied in
    // either case.
    if (motion.impulse != Vec3{0}) {
        body->AddImpulse(motion.impulse);
    } else if (motion.position && glm::length(body->Velocity()) <= SLIDING_SPEED) {
        body->MoveTo(*motion.position);
    }
    if (motion.rotation) GetObject().SetRotation(*motion.rotation);
}

Vec3 Unit::GetElapsedHitPosition(float seconds) const {
    if (const IBattleObject* target = moveTarget.Get()) {
        const Vec3 way = target->HitPosition() - HitPosition();
        // The way left between the two rims. With centres 5 apart and radii 0.5 and 1 it is 3.5,
        // so a unit that would cover 4 in the given time is predicted to stop after 3.5.
        const float gap = glm::length(way) - Radius() - target->Radius();
        if (gap < glm::length(velocity) * seconds) return HitPosition() + Normalized(way) * gap;
    }
    return HitPosition() + velocity * seconds;
}

bool Unit::IsDashAvailable() const {
    const IBattleObject* target = MoveTarget();
    // A DashMin of 0 or less turns dashing off for the unit.
    if (isDash || !target || unitData->DashMin <= 0) return false;
    const float distance = glm::distance(Position(), target->Position());
    return unitData->DashMin < distance && distance < unitData->DashMax;
}

void Unit::SetDashing(bool value) {
    // Asking for the current value again changes nothing, so the effect starts and ends once for
    // each dash.
    if (std::exchange(isDash, value) == value) return;
    agent.speed = isDash ? unitData->DashSpeed : unitData->Speed;
    if (unitPart) isDash ? unitPart->OnDashStart() : unitPart->OnDashEnd();
}

}  // namespace Vorn
