/*
 * Holds the towers, units, capacity and statistics of both sides and steps them. Summon places the
 * bodies of a unit around a spawn point and lists them with their team, and SubUnit takes a unit
 * out again and counts its death. StepSides runs the player's side before the opponent's and then
 * recounts the capacity from the units still listed. FinishFight returns what is left to the
 * pools.
 */
#include "battle/match/battlefield.h"

#include <boost/container/small_vector.hpp>

#include "battle/match/battle_pools.h"
#include "battle/towers/tower.h"
#include "battle/units/unit.h"
#include "frame/global.h"
#include "gamedata/data_mgr.h"

namespace Vorn {
namespace {

// Two bodies on exactly the same spot would have no direction to push each other in.
Vec3 Nudge(size_t unitCount) {
    // The offset grows by 0.001 a unit and wraps after 16, so it stays within 0.015: 3 units give
    // 0.003, 17 give 0.001.
    return {0, 0, 0.001f * static_cast<float>(unitCount % 16)};
}

}  // namespace

Placement FormationPlacement(const Object& spawnPoint, const UnitData& unit, int body) {
    const auto formation = unit.SpawnPoint.empty() ? nullptr : FindModel(Global::RES_UNIT_POINT + unit.SpawnPoint);
    // The formation model names its nodes by body number. Without a formation or such a node the
    // walk below is skipped, and the body stands exactly as the spawn point.
    int node = formation ? formation->FindNode(std::to_string(body)) : -1;
    Mat4 inFormation{1};
    Quat turn = NO_ROTATION;
    // Climbs from the node to the root, putting each parent's pose in front. A node at x 1 under
    // an unturned, unscaled parent at x 2 thus ends at x 3.
    for (; node >= 0; node = formation->nodes[node].parent) {
        inFormation = formation->restPoses[node].Matrix() * inFormation;
        turn = formation->restPoses[node].rotation * turn;
    }
    return {spawnPoint.ToWorld(Vec3{inFormation[3]}), spawnPoint.Rotation() * turn};
}

UnitSide Battlefield::GetOppositeSide(UnitSide side) {
    return side == UnitSide::Player ? UnitSide::Opponent : UnitSide::Player;
}

Tower& Battlefield::PlaceTower(UnitSide side) {
    const Object& point = side == UnitSide::Player ? *playerTowerPoint : *enemyTowerPoint;
    auto& tower = World::Get<Templates>().Find(TOWER_TEMPLATE)->Instantiate<Tower>(&GetObject());
    tower.GetObject().SetPosition(point.Position());
    tower.GetObject().SetRotation(point.Rotation());
    tower.GetObject().Add<RigidBody>(RigidBody::Shape{Tower::RADIUS, 0, static_cast<uint16_t>(UnitTag::All)});
    TeamOf(side).tower = tower;
    return tower;
}

Tower* Battlefield::TowerOf(UnitSide side) const {
    return TeamOf(side).tower;
}

Tower* Battlefield::GetTower(UnitSide side) const {
    Tower* tower = TowerOf(side);
    return tower && !tower->IsDead() ? tower : nullptr;
}

void Battlefield::MakeTowersInvicible() {
    ForEachTower(&Tower::StopTakeDamage);
}

bool Battlefield::HasRoomFor(UnitSide side, const UnitData& unit) const {
    // The sum is 64-bit so that it cannot overflow, and an exact fit is allowed: with a limit of
    // 10 and 7 in use, a unit of 3 fits and one of 4 does not.
    return int64_t{GetTeamCapacity(side)} + unit.Capacity <= DataMgr::Instance()->Constants()->MaxTeamCount;
}

void Battlefield::SpawnPlayerUnit(int unitIndex, const Ref<UnitInfo>& unitInfo) {
    if (unitInfo) SpawnPlayerUnit(unitIndex, DataMgr::Instance()->GetUnitData(unitInfo->UnitId));
}

void Battlefield::Summon(UnitSide side, int unitIndex, const Ref<UnitData>& unitData) {
    const auto& points = side == UnitSide::Player ? playerPoints : enemyPoints;
    if (!unitData || unitIndex < 0 || points.empty()) return;

    // Slots beyond the last point wrap around: with 5 points, slot 6 uses point 1. The check above
    // rules out a negative index and a division by zero.
    const Object& point = *points[unitIndex % points.size()];
    const Template& unitTemplate = *World::Get<Templates>().Find(UNIT_TEMPLATE);
    Team& team = TeamOf(side);
    // The limit is tested before every body, so a summon near it may place just some of its
    // bodies.
    for (int body = 0; body < unitData->SpawnCount && GetUnitCount(side) < MAX_LIVE_UNITS; ++body) {
        const Placement place = FormationPlacement(point, *unitData, body);
        // The list grows with each body, so neighbours in a summon get different nudges.
        const Vec3 position = place.position + Nudge(team.units.size());
        Unit& unit = *BattlePool(POOL_BATTLE).Spawn(unitTemplate, nullptr, position, place.rotation).Get<Unit>();
        // Must precede AddUnit, which picks the team by the unit's side.
        unit.Initialize(this, side, unitIndex, unitData);
        AddUnit(unit);
    }
    // Added once for the whole summon, so that room checks made before the next recount already
    // see it.
    team.capacity = TruncateToInt(static_cast<double>(team.capacity) + unitData->Capacity);
    stat.Spawn(side, unitIndex);
}

void Battlefield::AddUnit(Unit& unit) {
    // A unit of neither side is left out, which keeps the spare team empty.
    if (SlotOf(unit.Side()) != 0) TeamOf(unit.Side()).units.emplace_back(unit);
}

void Battlefield::SubUnit(Unit& unit) {
    std::erase_if(TeamOf(unit.Side()).units, [&](const Handle<Unit>& listed) { return listed.Get() == &unit; });
    stat.Death(unit.Side(), unit.Index());
}

void Battlefield::StepSides(int ms) {
    for (const UnitSide side : {UnitSide::Player, UnitSide::Opponent}) {
        // Over a copy, because a spent unit leaves the list in its own step.
        const boost::container::small_vector<Unit*, MAX_LIVE_UNITS> units(Units(side).begin(), Units(side).end());
        for (Unit* unit : units) unit->OnUpdateDelta(ms);
        if (Tower* tower = TowerOf(side)) tower->OnUpdateDelta(ms);
    }
    UpdateTeamCapacity();
}

void Battlefield::UpdateTeamCapacity() {
    for (Team& team : teams) {
        double sum = 0;
        for (const Unit* unit : team.units) sum += unit->Capacity();
        team.capacity = TruncateToInt(sum);
    }
}

// Runs over the live lists, so the action must not add or remove units.
void Battlefield::ForEachUnit(const std::function<void(Unit&)>& action) const {
    for (const Team& team : teams) {
        for (Unit* unit : team.units) action(*unit);
    }
}

void Battlefield::ForEachTower(const std::function<void(Tower&)>& action) const {
    for (const Team& team : teams) {
        if (team.tower) action(*team.tower);
    }
}

void Battlefield::FinishFight() {
    ForEachUnit(&Unit::Vanish);
    for (Team& team : teams) team.units.clear();
}

}  // namespace Vorn
