#pragma once

#include <vector>

#include "battle/match/battle_object.h"
#include "battle/match/battle_stat.h"
#include "engine/scene/event.h"

namespace Vorn {

class Tower;
class Unit;

// The two sides of a fight: their towers and units, and the questions that these ask about each other.
// The player's side advances towards +x.
class Battlefield : public Component {
public:
    using Targets = std::vector<IBattleObject*>;

    // No table can ask for more than a device could step.
    static constexpr int MAX_LIVE_UNITS = 200;

    // Set by the scene. The spawn points are in deck order.
    Handle<Object> playerTowerPoint, enemyTowerPoint;
    std::vector<Handle<Object>> playerPoints, enemyPoints;

    Event<float, float> onShake;  // Range and duration.

    static UnitSide GetOppositeSide(UnitSide side);

    // Builds the side's tower at its point; the caller initialises it.
    Tower& PlaceTower(UnitSide side);
    Tower* TowerOf(UnitSide side) const;   // Standing or fallen.
    Tower* GetTower(UnitSide side) const;  // Null once it has fallen.
    Tower* GetOppositeTower(UnitSide side) const { return GetTower(GetOppositeSide(side)); }
    void MakeTowersInvicible();

    // These take no notice of the team capacity.
    void SpawnPlayerUnit(int unitIndex, const Ref<UnitInfo>& unitInfo);
    void SpawnPlayerUnit(int unitIndex, const Ref<UnitData>& unitData) {
        Summon(UnitSide::Player, unitIndex, unitData);
    }
    void SpawnEnemyUnit(int unitIndex, const Ref<UnitData>& unitData) {
        Summon(UnitSide::Opponent, unitIndex, unitData);
    }
    void AddUnit(Unit& unit);
    void SubUnit(Unit& unit);

    // In spawn order, with the dead that have not faded yet.
    const std::vector<Handle<Unit>>& Units(UnitSide side) const { return TeamOf(side).units; }
    int GetUnitCount(UnitSide side) const { return static_cast<int>(Units(side).size()); }
    int GetTeamCapacity(UnitSide side) const { return TeamOf(side).capacity; }
    bool HasRoomFor(UnitSide side, const UnitData& unit) const;

    BattleStat& Stat() { return stat; }
    const BattleStat& Stat() const { return stat; }

    // One simulation step of both sides.
    void StepSides(int ms);

    // Of equals, these answer with the first in spawn order; a tower comes after the units.
    IBattleObject* GetClosestTargetUnit(const IBattleObject& self, UnitSide side, UnitTag tag) const;
    Unit* GetFrontUnit(const IBattleObject& self, UnitSide side, UnitTag tag) const;
    // The nearest damaged unit in range.
    Unit* GetMostDamagedUnit(const IBattleObject& self, UnitSide side, float range) const;
    // The last living unit from the same deck slot of the other side.
    Unit* GetOppositeUnit(const IBattleObject& self) const;

    // What the skill's area covers of that side: around an attacker, a point in the air, or a point on the ground.
    // These fill the caller's list, which keeps its room from one blow to the next.
    void FindTargets(UnitSide side, const IBattleObject& attacker, const SkillData& skill, Targets& targets) const;
    void FindTargets(UnitSide side, Vec3 at, const SkillData& skill, Targets& targets) const;
    void FindGroundTargets(UnitSide side, Vec3 at, const SkillData& skill, Targets& targets) const;
    // What a projectile touches now or has crossed since `tail`.
    void FindTargetsPassing(UnitSide side, Vec3 tail, Vec3 current, Targets& targets) const;

protected:
    void ForEachUnit(const std::function<void(Unit&)>& action) const;
    void ForEachTower(const std::function<void(Tower&)>& action) const;
    // Returns every unit to its pool.
    void FinishFight();

private:
    struct Team {
        Handle<Tower> tower;
        std::vector<Handle<Unit>> units;
        int capacity = 0;
    };

    // Any other side has a team that stays empty.
    const Team& TeamOf(UnitSide side) const { return teams[SlotOf(side)]; }
    Team& TeamOf(UnitSide side) { return teams[SlotOf(side)]; }
    static int SlotOf(UnitSide side) { return side == UnitSide::Player ? 1 : side == UnitSide::Opponent ? 2 : 0; }

    void Summon(UnitSide side, int unitIndex, const Ref<UnitData>& unitData);
    void UpdateTeamCapacity();

    std::array<Team, 3> teams;
    BattleStat stat;
};

// Where that body of a summon stands and how it is turned: as its place in the unit's formation, laid out from the
// spawn point, else as the spawn point.
struct Placement {
    Vec3 position;
    Quat rotation;
};
Placement FormationPlacement(const Object& spawnPoint, const UnitData& unit, int body);

}  // namespace Vorn
