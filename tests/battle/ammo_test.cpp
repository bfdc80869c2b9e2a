/*
 * Fires shots over a field of units and towers and reads from their health whom each shot struck.
 * Fire takes a shot from the skill pool and aims it by hand, while the tower tests change the
 * tower's table row, call Initialize again and let the tower shoot by itself. Both ways draw on
 * the same pool, whose count tells whether a shot is still under way.
 */
#include "engine/resources/resources.h"
#include "tests/battle/fight.h"
#include "tests/found.h"

namespace Vorn {
namespace {

struct Projectiles : Fight {
    // With an attack of 100 and a skill of 100 percent, a hit costs an undefended unit 100. The
    // template is the arrow, whatever skill.Projectile says. A shot that cannot fly is already
    // back in the pool when this returns.
    Ammo& Fire(const SkillData& skill, const IBattleObject& target, Vec3 origin = {-5, 0.6f, 0}) {
        const Template& arrow = Found(World::Get<Templates>().Find("Ammo/arrow"), "Ammo/arrow");
        Ammo& ammo = Found(BattlePool(POOL_SKILL).Spawn(arrow, nullptr, origin).Get<Ammo>(), "the arrow's ammo");
        ammo.Initialize(field, {PLAYER, 0}, skill, 100);
        ammo.SetTargetUnit(target, 0);
        return ammo;
    }

    std::vector<float> EnemyHealth() const {
        std::vector<float> health;
        for (const Unit* unit : field.Units(ENEMY)) health.push_back(unit->HealthPoint());
        return health;
    }

    static size_t InFlight() { return BattlePool(POOL_SKILL).SpawnedCount(); }
};

// The plain shot stops at the unit at -3 although it is aimed at the one at 0. The piercing shot
// starts at -5 with a length of 8, so it ends at 3, short of the unit at 5. At speed 10 a frame of
// 0.33 s carries it 3.3, from -5 to -1.7 to 1.6, which steps over both units, so hits must be
// found along the path and not just where a frame ends.
TEST_F(Projectiles, APiercingShotStrikesEachUnitOnceWithinItsRangeEvenInLongFrames) {
    for (const float x : {-3, 0, 5}) Place(ENEMY, Dummy(), x);
    SkillData skill = Shot();
    Fire(skill, *field.Units(ENEMY)[1]);
    world.Run(1);
    EXPECT_EQ(EnemyHealth(), (std::vector<float>{900, 1000, 1000}));

    skill.ProjectileAttribute = ProjectileAttribute::Pierce;
    skill.ProjectileLength = 8;
    Fire(skill, *field.Units(ENEMY)[1]);
    for (int frame = 0; frame < 4; ++frame) world.Step(0.33f);
    EXPECT_EQ(EnemyHealth(), (std::vector<float>{800, 900, 1000}));
    EXPECT_EQ(InFlight(), 0u);
}

TEST_F(Projectiles, ALobFliesOverTheFrontAndBurstsWhereItsTargetStood) {
    Place(ENEMY, Dummy(), 0);
    Unit& target = Place(ENEMY, Dummy(), 5);
    Place(ENEMY, Dummy(), 6, 1);
    SkillData skill = Shot(ProjectileType::Curved);
    skill.AreaRange = 1;
    EXPECT_EQ(Fire(skill, target).Velocity(), (Vec3{10, 5, 0}));

    // The burst stays at x = 5, which the target has left. The unit at {6, 0, 1} is 1.41 away from
    // there, and only its radius of 0.5 brings it within the area range of 1.
    target.MoveTo({2, 0, 3});
    world.Run(2);
    EXPECT_EQ(EnemyHealth(), (std::vector<float>{1000, 1000, 900}));
}

TEST_F(Projectiles, AShotLeadsARunner) {
    UnitData data = Fighter(Blow());
    data.MoveTargetUnitTag = UnitTag::Base;
    Unit& runner = Place(ENEMY, data, 3, 3);
    Step(10);
    // Fired from the side over a distance of about 7, the shot flies for some 0.7 s. The runner
    // covers up to 1.4 in that time, more than its radius of 0.5, so aiming at where it stands now
    // could miss.
    Fire(Shot(ProjectileType::Guided), runner, {2, 0.6f, -4});
    Step(20);
    EXPECT_EQ(runner.HealthPoint(), 900);
}

TEST_F(Projectiles, AShotThatCannotFlyIsDropped) {
    Unit& target = Place(ENEMY, Dummy(), 0);
    for (const float speed : {0.0f, NAN, INFINITY}) {
        SkillData skill = Shot(ProjectileType::Curved);
        skill.ProjectileSpeed = speed;
        Fire(skill, target);
    }
    // A flat shot that starts on its target's hit position has no direction to fly in.
    Fire(Shot(), target, target.HitPosition());
    EXPECT_EQ(InFlight(), 0u);
}

TEST_F(Projectiles, AShotSparesItsTargetOnceThatHasBeenHandedToTheOtherSide) {
    Unit& target = Place(ENEMY, Dummy(), 0);
    Fire(Shot(), target);
    field.SubUnit(target);
    target.Vanish();
    // The pool hands out the same object again, now as the player's unit. The shot still refers to
    // that object, so it must notice the change of side, and it flies on to the tower.
    ASSERT_EQ(&Place(PLAYER, Dummy(), 0), &target);
    world.Run(2);
    EXPECT_FALSE(target.IsDamaged());
    EXPECT_TRUE(field.TowerOf(ENEMY)->IsDamaged());
}

TEST_F(Projectiles, ATowerShootsWhatComesInRangeUntilItIsStood) {
    tables->TowerData[0]->SkillIds = {AddSkill(Shot())};
    Tower& tower = *field.TowerOf(PLAYER);
    // No row has the Id 404, yet the tower is expected to shoot, which it can only do with the
    // skills of row 1. Initialize has to run again because the fixture set the tower up before the
    // row had a skill.
    tower.Initialize(&field, PLAYER, 404, 1);
    Place(ENEMY, Dummy(150), -4, 2);
    Place(ENEMY, Dummy(), -3, -2);
    Place(ENEMY, Dummy(), 0);
    // The first unit has 150 health and falls to the second hit. Then the next one moves up to
    // index 0 and is shot in its turn.
    StepUntil([&] { return field.Units(ENEMY).size() == 2 && field.Units(ENEMY)[0]->IsDamaged(); });

    tower.Stand();
    // One second lets the shots that had already left land before the health is noted.
    Step(20);
    const auto health = EnemyHealth();
    Step(60);
    EXPECT_EQ(EnemyHealth(), health);
    EXPECT_EQ(health[1], 1000);
}

// A shot that does not turn itself in flight, so it keeps the rotation it left with.
TEST_F(Projectiles, ATowersShotLeavesAsItsWeaponPointsNotTurnedAtItsTarget) {
    World::Get<Templates>().Register("Ammo/spinner", [](Object& object) {
        object.Add<Ammo>().projectileRPS = Vec3{0, 1, 0};
    });
    SkillData skill = Shot();
    skill.Projectile = "spinner";
    tables->TowerData[0]->SkillIds = {AddSkill(skill)};
    Tower& tower = *field.TowerOf(PLAYER);
    tower.Initialize(&field, PLAYER, 1, 1);
    Place(ENEMY, Dummy(), -4, 2);

    StepUntil([] { return InFlight() > 0; });
    // The pool's children include shots that are not in use, so the one in flight is found by
    // being active.
    const auto& waiting = BattlePool(POOL_SKILL).GetObject().Children();
    const auto flying = std::ranges::find_if(waiting, &Object::IsActive);
    ASSERT_NE(flying, waiting.end());
    const Object& shot = **flying;
    const Quat weapon = tower.Part()->GetModel().NodeRotation(SPAWN_POINT);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(shot.Rotation(), weapon)), 1, 1e-5f);
}

TEST_F(Projectiles, ATowerWithoutItsModelStandsUnseenAndNeverShoots) {
    tables->TowerData[0]->SkillIds = {AddSkill(Shot())};
    tables->TowerData[0]->ModelName = "nothing";
    Tower& tower = *field.TowerOf(PLAYER);
    tower.Initialize(&field, PLAYER, 1, 1);
    const Unit& enemy = Place(ENEMY, Dummy(), -4, 2);
    Step(60);
    EXPECT_EQ(tower.Part(), nullptr);
    // The tower still picks a target without a model. The missing model is noted in the resources
    // and is not logged as a fault, which would fail the test in TearDown.
    EXPECT_TRUE(tower.HasAttackTarget());
    EXPECT_FALSE(enemy.IsDamaged());
    EXPECT_EQ(World::Get<Resources>().Missing().count("Tower/model/nothing"), 1u);
}

// The weapon aims and shoots only from its idle clip, and not while another clip still plays.
TEST_F(Projectiles, ATowerWaitsForItsIdleClipBeforeItAimsOrShoots) {
    tables->TowerData[0]->SkillIds = {AddSkill(Shot())};
    Tower& tower = *field.TowerOf(PLAYER);
    tower.Initialize(&field, PLAYER, 1, 1);
    const Unit& enemy = Place(ENEMY, Dummy(), -4, 2);
    tower.Part()->GetModel().Stop();
    Step(40);
    EXPECT_FALSE(enemy.IsDamaged());
    EXPECT_FALSE(tower.HasAttackTarget());

    tower.Part()->GetModel().Play("Idle");
    StepUntil([&] { return enemy.IsDamaged(); });
}

}  // namespace
}  // namespace Vorn
