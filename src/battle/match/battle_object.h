#pragma once

#include "engine/scene/object.h"
#include "protocol/state/battle.h"
#include "puzzle/type_ext.h"

namespace Vorn {

enum class BattleObjectType { Invalid, Unit, Tower };

// What a hit needs to know of whoever dealt it. It is a copy, because a shot may outlive its shooter.
struct Attacker {
    UnitSide side{};
    int index = -1;
    Vec3 forward{0};
};

// What units and towers share.
class IBattleObject : public Component {
public:
    virtual BattleObjectType ObjectType() const = 0;
    virtual float Radius() const = 0;
    virtual Vec3 HitPosition() const = 0;
    virtual UnitTag Tag() const = 0;
    virtual bool IsDamaged() const = 0;
    virtual void OnUpdateDelta(int ms) = 0;
    // The tick of an effect over time has no attacker.
    virtual void TakeDamage(const std::optional<Attacker>& attacker, const Ref<SkillData>& skill, int atk) = 0;

    Vec3 Position() const { return GetObject().Position(); }
    UnitSide Side() const { return unitSide; }
    int Index() const { return index; }  // The deck slot; -1 for a tower.
    bool IsDead() const { return isDead; }
    float HealthPoint() const { return healthPoint; }
    Attacker AsAttacker() const { return {unitSide, index, GetObject().Forward()}; }

    UnitSide GetTargetSide(BattleTargetSide side) const {
        if (side == BattleTargetSide::Ally) return unitSide;
        return unitSide == UnitSide::Player ? UnitSide::Opponent : UnitSide::Player;
    }

    // Whether the gap between the two bodies is less than the range.
    bool Reaches(const IBattleObject& other, float range) const {
        return glm::distance(Position(), other.Position()) < Radius() + range + other.Radius();
    }

protected:
    UnitSide unitSide{};
    int index = -1;
    float healthPoint = 100;
    bool isDead = false;
};

// Refers to one life of a unit or tower: it empties when the unit goes back to its pool, and stays empty when the pool
// hands that unit out again.
class Target {
public:
    Target() = default;
    Target(IBattleObject* object) : object(object), life(object) {}

    IBattleObject* Get() const { return life.IsAlive() ? object : nullptr; }
    // Null also for one that is dead.
    IBattleObject* Living() const { return life.IsAlive() && !object->IsDead() ? object : nullptr; }

private:
    IBattleObject* object = nullptr;
    Owner life;
};

}  // namespace Vorn
