/*
 * Answers who can be targeted, by scanning a side's units in spawn order and then its tower. The
 * single-target queries offer candidates to Nearest, except GetOppositeUnit, which searches
 * backwards by deck slot. The area queries differ in how they measure distance and share Select,
 * which refills the caller's list.
 */
#include "battle/match/battlefield.h"
#include "battle/towers/tower.h"
#include "battle/units/unit.h"

namespace Vorn {
namespace {

float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

// Keeps the first of the nearest candidates that it is offered.
template <class T>
class Nearest {
public:
    explicit Nearest(Vec3 point) : point(point) {}

    void Offer(T& candidate) {
        const float distance = SquaredDistance(candidate.Position(), point);
        // The first candidate is always taken, and an equal distance does not replace it. Offered
        // squared distances of 9, 4 and 4, it keeps the second.
        if (best && distance >= bestDistance) return;
        best = &candidate;
        bestDistance = distance;
    }
    T* Best() const { return best; }

private:
    Vec3 point;
    T* best = nullptr;
    float bestDistance = 0;
};

bool IsCandidate(const IBattleObject& object, const IBattleObject& self, UnitTag tag) {
    return &object != &self && !object.IsDead() && TypeExt::Includes(object.Tag(), tag);
}

// The side's living units of that tag and then its tower, as far as they pass the test. No tag admits every unit.
template <class Test>
void Select(const Battlefield& field, UnitSide side, std::optional<UnitTag> tag, Test test,
            Battlefield::Targets& targets) {
    // Results of an earlier query are dropped, so lists of several queries cannot be gathered in
    // one vector.
    targets.clear();
    for (Unit* unit : field.Units(side)) {
        if (!unit->IsDead() && (!tag || TypeExt::Includes(unit->Tag(), *tag)) && test(*unit)) targets.push_back(unit);
    }
    // The tower has to pass only the area test. The tag does not apply to it, and TowerOf returns
    // a fallen one as well.
    if (Tower* tower = field.TowerOf(side); tower && test(*tower)) targets.push_back(tower);
}

// Tests the end of the step first, then the path, so a fast shot cannot jump over a body. From x 0
// to x 10 with a body of radius 2 at x 4, z 1: the share is about 0.41, the point on the path x
// 4.12, and the squared distance about 1.02, under 4, so it is hit.
bool IsTouchedOrCrossed(const IBattleObject& object, Vec3 tail, Vec3 current) {
    const Vec3 center = object.HitPosition();
    const float squaredRadius = object.Radius() * object.Radius();
    if (SquaredDistance(center, current) < squaredRadius) return true;

    // Just x decides whether the body lies between. A centre level with the tail does not count,
    // one level with the current position does. Passing this also means that tail and current
    // differ, so the division below is never by zero.
    const bool between = (tail.x < center.x && center.x <= current.x) || (current.x <= center.x && center.x < tail.x);
    if (!between) return false;
    // As far from the tail as the body is, even when that lies beyond the current position.
    const float share = glm::distance(tail, center) / glm::distance(tail, current);
    return SquaredDistance(center, glm::mix(tail, current, share)) < squaredRadius;
}

}  // namespace

IBattleObject* Battlefield::GetClosestTargetUnit(const IBattleObject& self, UnitSide side, UnitTag tag) const {
    Nearest<IBattleObject> nearest(self.Position());
    for (Unit* unit : Units(side)) {
        if (IsCandidate(*unit, self, tag)) nearest.Offer(*unit);
    }
    // Offered last, so at equal distance a unit wins over the tower.
    if (Tower* tower = TowerOf(side); tower && IsCandidate(*tower, self, tag)) nearest.Offer(*tower);
    return nearest.Best();
}

Unit* Battlefield::GetFrontUnit(const IBattleObject& self, UnitSide side, UnitTag tag) const {
    // The front is measured from the tower that this side attacks: its unit nearest to that tower
    // leads. Once that tower has fallen there is no front unit.
    const Tower* goal = GetOppositeTower(side);
    if (!goal) return nullptr;
    Nearest<Unit> nearest(goal->Position());
    for (Unit* unit : Units(side)) {
        if (IsCandidate(*unit, self, tag)) nearest.Offer(*unit);
    }
    return nearest.Best();
}

// The amount of damage plays no part; among the damaged units in range the nearest wins. The range
// lies between the bodies' edges: with radii of 0.5 and a range of 3, centres may be up to 4
// apart.
Unit* Battlefield::GetMostDamagedUnit(const IBattleObject& self, UnitSide side, float range) const {
    Nearest<Unit> nearest(self.Position());
    for (Unit* unit : Units(side)) {
        if (unit == &self || unit->IsDead() || !unit->IsDamaged()) continue;
        if (glm::distance(self.Position(), unit->Position()) <= self.Radius() + range + unit->Radius())
            nearest.Offer(*unit);
    }
    return nearest.Best();
}

Unit* Battlefield::GetOppositeUnit(const IBattleObject& self) const {
    // Searched from the newest, so the first match is the one spawned last.
    for (Unit* unit : Units(GetOppositeSide(self.Side())) | std::views::reverse) {
        if (!unit->IsDead() && unit->Index() == self.Index()) return unit;
    }
    return nullptr;
}

void Battlefield::FindTargets(UnitSide side, const IBattleObject& attacker, const SkillData& skill,
                              Targets& targets) const {
    const auto covered = [&](const IBattleObject& object) {
        // Measured between ground positions and widened by the attacker's radius alone. With an
        // area of 2 and an attacker of radius 0.5, a target's centre must be closer than 2.5,
        // whatever its own size.
        return glm::distance(object.Position(), attacker.Position()) < skill.AreaRange + attacker.Radius();
    };
    Select(*this, side, skill.TargetUnitTag, covered, targets);
}

void Battlefield::FindTargets(UnitSide side, Vec3 at, const SkillData& skill, Targets& targets) const {
    const auto covered = [&](const IBattleObject& object) {
        // Here the target's own radius counts, and the distance runs to its hit position.
        return glm::distance(object.HitPosition(), at) < object.Radius() + skill.AreaRange;
    };
    Select(*this, side, skill.TargetUnitTag, covered, targets);
}

void Battlefield::FindGroundTargets(UnitSide side, Vec3 at, const SkillData& skill, Targets& targets) const {
    // Skills that are not limited to ground units are measured to the hit position instead.
    if (skill.TargetUnitTag != UnitTag::Ground) return FindTargets(side, at, skill, targets);
    const auto covered = [&](const IBattleObject& object) {
        return glm::distance(object.Position(), at) < object.Radius() + skill.AreaRange;
    };
    Select(*this, side, skill.TargetUnitTag, covered, targets);
}

void Battlefield::FindTargetsPassing(UnitSide side, Vec3 tail, Vec3 current, Targets& targets) const {
    const auto crossed = [&](const IBattleObject& object) { return IsTouchedOrCrossed(object, tail, current); };
    Select(*this, side, std::nullopt, crossed, targets);
}

}  // namespace Vorn
