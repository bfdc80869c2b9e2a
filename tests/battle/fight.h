/*
 * Builds a small battle that tests can steer: a world, a field with a tower on each side, and game
 * tables held in memory. The tests shape units and skills with Dummy, Blow and Shot, put them down
 * with Place, and let time pass with Step or StepUntil. The tables stay shared with DataMgr, so
 * rows added later are found, but a tower that has been set up must be initialized again to take
 * up a change.
 */
#pragma once

#include <gtest/gtest.h>

#include "battle/match/battle_pools.h"
#include "battle/scenes/field.h"
#include "battle/skills/ammo.h"
#include "battle/towers/tower.h"
#include "battle/units/unit.h"
#include "frame/global.h"
#include "gamedata/data_mgr.h"
#include "puzzle/lockstep_mgr.h"

namespace Vorn {

// A field with two unarmed towers of 900 hit points, bare templates, and tables that a test fills as it goes.
class Fight : public testing::Test {
protected:
    static constexpr UnitSide PLAYER = UnitSide::Player;
    static constexpr UnitSide ENEMY = UnitSide::Opponent;

    // The order matters: the templates and tables have to be in place before the field is built
    // and the towers are initialized from them.
    Fight() {
        RegisterTemplates();
        tables->ConstantsData = ConstantsData{.GroundUnitHeight = 0.6f,
                                              .AirUnitHeight = 2,
                                              .DefaultBlueTowerId = 1,
                                              .DefaultRedTowerId = 1,
                                              .BasePhysicalReduction = 50,
                                              .KnockbackMax = 4,
                                              .MaxTeamCount = 10};
        tables->TowerData = {TowerData{.Id = 1, .ModelName = "ballista1", .AttribGroups = {1, 2, 3}}};
        // The Hp of 900.9 comes out as 900 in the tower, so a third is exactly 300.
        tables->TowerAttribData = {
            TowerAttribData{.Group = 1, .Level = 1, .TowerAttribType = TowerAttribType::Hp, .Value = 900.9f},
            TowerAttribData{.Group = 2, .Level = 1, .TowerAttribType = TowerAttribType::Atk, .Value = 100},
            TowerAttribData{.Group = 3, .Level = 1, .TowerAttribType = TowerAttribType::IncCold, .Value = 12.5f}};
        DataMgr::Instance()->SessionGameData(tables);
        BuildField(field);
        for (const UnitSide side : {PLAYER, ENEMY}) field.PlaceTower(side).Initialize(&field, side, 1, 1);
    }
    // Fails a test in which a fault was logged, even if all its own checks passed.
    void TearDown() override { EXPECT_EQ(World::Get<Logger>().faults, std::vector<std::string>{}); }

    // A unit that neither walks nor attacks until it is given a move target or skills.
    static UnitData Dummy(int hp = 1000) {
        // The capacity of 2 means that five of these reach the MaxTeamCount of 10. The Id stays 0
        // unless the test sets one.
        return {.ModelName = "knight",
                .SpawnCount = 1,
                .Atk = 100,
                .Hp = hp,
                .Radius = 0.5f,
                .MoveRange = 0.2f,
                .MoveTargetUnitTag = UnitTag::All,
                .Speed = 2,
                .UnitTag = UnitTag::Ground,
                .Capacity = 2};
    }

    // At 100 percent the blow does as much damage as the attack value passed with it, before
    // resistance and defence.
    static SkillData Blow(DamageType type = DamageType::Melee) {
        return {.TargetType = BattleTargetType::MostClose,
                .TargetSide = BattleTargetSide::Enemy,
                .TargetUnitTag = UnitTag::All,
                .SkillType = SkillType::AtkAtkPercent,
                .DamageType = type,
                .SkillValue = 100,
                .AtkDelay = 0.5f,
                .AtkRange = 0.5f,
                .SkillCondition = SkillCondition::Idle,
                .SkillAnimType = SkillAnimType::Attack};
    }

    // An attack range of 5 and a speed of 10 mean that a shot crosses its whole range in half a
    // second.
    static SkillData Shot(ProjectileType type = ProjectileType::Flat) {
        SkillData skill = Blow(DamageType::Missile);
        skill.AtkRange = 5;
        skill.Projectile = "arrow";
        skill.ProjectileType = type;
        skill.ProjectileSpeed = 10;
        return skill;
    }

    int AddSkill(SkillData skill) {
        // Rows are only ever added here, so the size plus one is an Id that no earlier skill has.
        skill.Id = static_cast<int>(tables->SkillData.size()) + 1;
        return tables->SkillData.emplace_back(std::move(skill))->Id;
    }

    // Each call adds a row to the skill table, so a test that needs several alike should copy the
    // result.
    UnitData Fighter(SkillData skill) {
        UnitData unit = Dummy();
        unit.MoveTargetType = MoveTargetType::Enemy;
        unit.SkillIDs = {AddSkill(std::move(skill))};
        return unit;
    }

    Unit& Place(UnitSide side, const UnitData& data, float x, float z = 0) {
        // Read before AddUnit, the count is the index of the entry about to be added. Each placed
        // unit thus has statistics of its own, and the first on a side is in slot 0.
        const auto slot = static_cast<int>((side == PLAYER ? Stats().PlayerStats() : Stats().OpponentStats()).size());
        Stats().AddUnit(side, data.Id);
        side == PLAYER ? field.SpawnPlayerUnit(slot, Ref{data}) : field.SpawnEnemyUnit(slot, Ref{data});
        // Relies on the new unit being the last in the list. With a SpawnCount above 1 only the
        // last of the group would be moved and returned.
        Unit& unit = *field.Units(side).back();
        unit.MoveTo({x, 0, z});
        return unit;
    }

    // Simulation steps, each with three frames.
    void Step(int steps = 1) {
        for (int step = 0; step < steps; ++step) {
            // The sides are stepped first, then the lockstep clock, and then the frames run that
            // carry out the step, for the same 0.05 s.
            field.StepSides(LockstepMgr::FRAME_MS);
            LockstepMgr::Instance()->Proceed();
            world.Run(0.05f);
        }
    }

    // Steps until the condition holds, which it has to within half a minute.
    void StepUntil(const std::function<bool()>& condition) {
        // 600 steps of 0.05 s are 30 s. The condition is asked once more after the loop, so it
        // must not change anything when it is called.
        for (int step = 0; step < 600 && !condition(); ++step) Step();
        EXPECT_TRUE(condition());
    }

    BattleStat& Stats() { return field.Stat(); }

    // Declared first so that it exists when the field below is created in it, and is destroyed
    // after the other members.
    World world;
    Ref<GameData> tables = GameData{};
    Battlefield& field = Object::Create("Battle").Add<Battlefield>();

private:
    template <class Part>
    static void RegisterModels(std::string folder) {
        World::Get<Templates>().RegisterFolder(std::move(folder), [](const std::string& name) -> Builder {
            // The builder runs after this function has returned, so it keeps its own copy of the
            // name.
            return [name](Object& object) {
                object.Add<Model>(name);
                object.Add<Part>();
            };
        });
    }

    static void RegisterTemplates() {
        auto& templates = World::Get<Templates>();
        templates.Register(UNIT_TEMPLATE, [](Object& object) { object.Add<Unit>(); });
        templates.Register(TOWER_TEMPLATE, [](Object& object) { object.Add<Tower>(); });
        templates.Register("Ammo/arrow", [](Object& object) { object.Add<Ammo>(); });
        // Both folders of unit models get the same part, so a unit can be built from either.
        RegisterModels<UnitPart>(Global::RES_UNIT_MODEL);
        RegisterModels<UnitPart>(Global::RES_UNIT_FIELD_MODEL);
        RegisterModels<TowerPart>("Tower/model/");
    }
};

}  // namespace Vorn
