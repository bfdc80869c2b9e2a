/*
 * Puts units on a test battlefield, mostly with rows made up on the spot, and checks how they
 * walk, fight, find targets, form up and return to the pool. A typical test places units on the
 * two sides, steps the field a set number of times or until a condition holds, and then reads
 * positions, hit points or statistics. Several rules hang on the exact step in which something
 * happens, so those tests count steps and not seconds.
 */
#include "battle/units/authoring_aids.h"
#include "engine/base/file.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "tests/battle/fight.h"
#include "tests/engine/render/glb_file.h"
#include "tests/found.h"
#include "tests/temporary_folder.h"

namespace Vorn {
namespace {

using Units = Fight;

TEST_F(Units, AFighterKillsWhatIsInItsWayAndThenFellsTheTower) {
    UnitData knight = Fighter(Blow());
    knight.Atk = 400;
    Place(PLAYER, knight, -3);
    Place(ENEMY, Dummy(), 1, 2);
    StepUntil([&] { return !field.GetTower(ENEMY); });
    EXPECT_EQ(field.GetUnitCount(ENEMY), 0);
    // The dummy has 1000 hit points, and the third blow of 400 counts for just the 200 that are
    // left. The tower then takes three full blows.
    EXPECT_EQ(Stats().PlayerStats()[0]->DamageDealt, 1000 + 3 * 400);
}

// A walker whose move target may be no unit heads for the tower past the units in its way, and its blow on the
// move target lands there: the tower counts as every kind of body.
TEST_F(Units, AWalkerThatIgnoresUnitsFellsTheTower) {
    SkillData bash = Blow();
    bash.TargetType = BattleTargetType::MoveTarget;
    bash.TargetUnitTag = UnitTag::Ground;
    UnitData walker = Fighter(bash);
    walker.MoveTargetUnitTag = UnitTag::Base;
    walker.Atk = 300;
    Place(PLAYER, walker, -3);
    Unit& bystander = Place(ENEMY, Dummy(), -1, 1.5f);
    StepUntil([&] { return !field.GetTower(ENEMY); });
    EXPECT_FALSE(bystander.IsDamaged());
    // Four blows of 300 on the tower are the whole sum, so nothing was spent on the bystander.
    EXPECT_EQ(Stats().PlayerStats()[0]->DamageDealt, 4 * 300);
}

TEST_F(Units, AMoveTakesAFewPacesUpTheUnitsLaneAndThenRuns) {
    Unit& unit = Place(PLAYER, Dummy(), -6);
    Place(ENEMY, Dummy(), 6);
    unit.SetState(UnitState::MOVE);
    // This wait makes sure that MOVE was really entered, so that the RUN awaited next is the one
    // that follows it.
    StepUntil([&] { return unit.StateName() == UnitState::MOVE; });
    StepUntil([&] { return unit.StateName() == UnitState::RUN; });
    // Starting from x -6, the unit has gone three units up the field and has settled on the first
    // lane.
    EXPECT_NEAR(unit.Position().x, -3, 0.3);
    EXPECT_NEAR(unit.Position().z, SPAWN_LANES[0], 0.3);
}

TEST_F(Units, ARequestWaitsForATurnFrameAndOnlySetStateReplacesIt) {
    Unit& unit = Place(PLAYER, Dummy(), 0);
    Step();
    unit.ChangeState(UnitState::HIT);
    // HIT is already waiting, so this second request is dropped. The first one is not taken up in
    // the next step but in the one after it, on the unit's turn.
    unit.ChangeState(UnitState::RUN);
    Step();
    EXPECT_EQ(unit.StateName(), UnitState::IDLE);
    Step();
    EXPECT_EQ(unit.StateName(), UnitState::HIT);

    unit.ChangeState(UnitState::RUN);
    // SetState throws out the waiting RUN and takes its place. Two steps cover the wait for a
    // turn, as above.
    unit.SetState(UnitState::STAND);
    Step(2);
    EXPECT_EQ(unit.StateName(), UnitState::STAND);
}

TEST_F(Units, AWalkerGoesRoundAWallOfStandingAllies) {
    // Four posts of radius 0.4 at distances of 0.8 stand edge to edge and close the way from z
    // -1.6 to 1.6. A walker that gets past x 0.5 with z beyond 1.5 on either side has gone round
    // an end of the wall.
    for (const float z : {-1.2f, -0.4f, 0.4f, 1.2f}) {
        UnitData post = Dummy();
        post.Radius = 0.4f;
        Unit& standing = Place(PLAYER, post, 0.5f, z);
        standing.SetUnwalkable();
    }
    Unit& walker = Place(PLAYER, Fighter(Blow()), -3);
    StepUntil([&] { return walker.Position().x > 0.5f; });
    EXPECT_GT(std::abs(walker.Position().z), 1.5);
}

TEST_F(Units, ADashEndsInTheDashSkill) {
    UnitData lancer = Fighter(Blow());
    SkillData charge = Blow(DamageType::Fire);
    charge.SkillCondition = SkillCondition::Dash;
    charge.SkillValue = 300;
    lancer.SkillIDs.push_back(AddSkill(charge));
    // The dash starts when the target is at most 4 away: with the victim at x 2 that is at x -2,
    // which the test checks below.
    lancer.DashMin = 2;
    lancer.DashMax = 4;
    lancer.DashSpeed = 5;
    Unit& unit = Place(PLAYER, lancer, -4);
    Unit& victim = Place(ENEMY, Dummy(), 2);

    StepUntil([&] { return unit.IsDash(); });
    EXPECT_NEAR(unit.Position().x, -2, 0.4);
    StepUntil([&] { return victim.IsDamaged(); });
    // The 300 missing from 1000 show that the first blow to land was the charge and not the plain
    // one. The speed is back at 2 by then, down from the 5 of the dash.
    EXPECT_EQ(victim.HealthPoint(), 700);
    EXPECT_EQ(unit.Speed(), 2);
}

TEST_F(Units, SkillsSortByPriorityWithTheQuirkOfThreeAndUnknownIdsAreSkipped) {
    const auto order = [&](std::vector<int> priorities) {
        // With the table emptied, the ids of each case start again from 1. Id 99 leads the list
        // but has no row, so it must be absent from the result.
        tables->SkillData.clear();
        std::vector ids{99};
        for (const int priority : priorities) ids.push_back(AddSkill({.Priority = priority}));
        SkillPart part(*field.TowerOf(PLAYER));
        part.Setup(&field, ids);
        std::vector<int> sorted;
        for (const UnitSkill& skill : part.Skills()) sorted.push_back(skill.Data()->Id);
        return sorted;
    };
    // Ids 1 to 3 have priorities 2, 2 and 3: the highest comes first, and the two equal ones come
    // out swapped. With a fourth skill, as in the next line, equal ones keep the order they were
    // given in.
    EXPECT_EQ(order({2, 2, 3}), (std::vector{3, 2, 1}));
    EXPECT_EQ(order({2, 2, 3, 1}), (std::vector{3, 1, 2, 4}));
}

TEST_F(Units, QueriesHeedTagsAndTakeTheNearestDamagedUnit) {
    Unit& self = Place(PLAYER, Dummy(), 0);
    Unit& scratched = Place(ENEMY, Dummy(), 2);
    Unit& dying = Place(ENEMY, Dummy(), -3);
    scratched.TakeDamage({}, Blow(), 1);
    dying.TakeDamage({}, Blow(), 900);

    EXPECT_EQ(field.GetClosestTargetUnit(self, ENEMY, UnitTag::Ground), &scratched);
    // No flyer is on the field, and the search for one falls back on the enemy tower. The search
    // for Base finds nothing at all.
    EXPECT_EQ(field.GetClosestTargetUnit(self, ENEMY, UnitTag::Air), field.TowerOf(ENEMY));
    EXPECT_EQ(field.GetClosestTargetUnit(self, ENEMY, UnitTag::Base), nullptr);
    // The front enemy is the one farthest towards the player's side, here at x -3, and not the one
    // nearest to the asking unit.
    EXPECT_EQ(field.GetFrontUnit(self, ENEMY, UnitTag::All), &dying);
    // Both hurt enemies are within 5. The nearer one is chosen, although it has lost 1 hit point
    // and the other 900. A range of 0.9 reaches neither.
    EXPECT_EQ(field.GetMostDamagedUnit(self, ENEMY, 5), &scratched);
    EXPECT_EQ(field.GetMostDamagedUnit(self, ENEMY, 0.9f), nullptr);
}

// A shot tests a body it has passed only when the body's x lies beyond where the shot was, up to where it is now.
TEST_F(Units, AShotStrikesWhatItTouchesOrCrossedOnItsWayAlongX) {
    const Vec3 tail{1, 0.6f, 0};
    const Vec3 current{3, 0.6f, 0};
    // The shot flies from x 1 to x 3. It touches the body at its end and crosses the one at x 2,
    // unless that stands 0.6 to the side. A body at exactly x 1 is not beyond the tail and is left
    // out, although the shot started right at it.
    for (const auto& [x, z, struck] : {std::tuple{3.0f, 0.0f, true},
                                       {2.0f, 0.4f, true},
                                       {2.0f, 0.6f, false},
                                       {1.0f, 0.0f, false},
                                       {0.0f, 0.0f, false}}) {
        Unit& body = Place(ENEMY, Dummy(), x, z);
        Battlefield::Targets passed;
        field.FindTargetsPassing(ENEMY, tail, current, passed);
        EXPECT_EQ(std::ranges::find(passed, &body) != passed.end(), struck) << "a body at " << x << ", " << z;
        // Each body is taken off the field before the next is placed, so that a row is tested
        // against its own body alone.
        field.SubUnit(body);
        body.Vanish();
    }

    // A steep shot is tested at the body's own distance from the tail, which lies beyond the shot here.
    UnitData wide = Dummy();
    wide.Radius = 0.8f;
    Unit& body = Place(ENEMY, wide, 1);
    // The shot ends 1 below the hit position, outside the radius of 0.8. The body lies about 2.24
    // from the tail, and the point that far along the shot's line is (1.58, 1.58) from the tail.
    // That is about 0.72 away from the body at (1, 2), so it counts as struck.
    const Vec3 climbTail = body.HitPosition() - Vec3{1, 2, 0};
    Battlefield::Targets passed;
    field.FindTargetsPassing(ENEMY, climbTail, climbTail + Vec3{1, 1, 0}, passed);
    EXPECT_EQ(passed, Battlefield::Targets{&body});
}

TEST_F(Units, AnAreaTakesInItsSidesTowerEvenWhenItHasFallen) {
    Tower& tower = *field.TowerOf(ENEMY);
    Unit& attacker = Place(PLAYER, Dummy(), tower.Position().x - 2);
    SkillData ground = Blow();
    ground.TargetUnitTag = UnitTag::Ground;
    ground.AreaRange = 2;
    // The flyer is half a unit from the attacker, well within the range of 2, so its tag alone
    // keeps it out.
    UnitData flyer = Dummy();
    flyer.UnitTag = UnitTag::Air;
    Place(ENEMY, flyer, tower.Position().x - 2.5f);
    // After its fall GetTower no longer yields the tower, but the search for an area still takes
    // it in.
    tower.TakeDamage({}, Blow(), 5000);
    ASSERT_FALSE(field.GetTower(ENEMY));
    Battlefield::Targets covered{&attacker};  // What the last blow struck is no part of this one.
    field.FindTargets(ENEMY, attacker, ground, covered);
    EXPECT_EQ(covered, (Battlefield::Targets{&tower}));
}

TEST_F(Units, ASpentUnitLeavesWithoutCostingTheNextOneItsStep) {
    UnitData bomber = Fighter(Shot());
    // A wasting unit is gone after its one shot, which accounts for the 100 damage in the
    // statistics.
    bomber.IsWasting = true;
    Place(PLAYER, bomber, 4);
    // This unit is placed after the bomber, which leaves the field while both are being stepped.
    // Three poison ticks of 10 take it from 1000 to 970; a single skipped step would push the
    // third tick past the sixtieth step and leave 980.
    Unit& next = Place(PLAYER, Dummy(), -4);
    Place(ENEMY, Dummy(), 6);
    SkillData poison = Blow(DamageType::Poison);
    poison.DotValue = 10;
    poison.DotDuration = 9;
    next.TakeDot(poison, 100);

    Step(60);
    EXPECT_EQ(field.GetUnitCount(PLAYER), 1);
    EXPECT_EQ(next.HealthPoint(), 970) << "the third tick falls in the sixtieth step";
    EXPECT_EQ(Stats().OpponentStats()[0]->DamageTaken, 100);
}

TEST_F(Units, APooledUnitKeepsNothingOfItsLastLife) {
    Unit& unit = Place(PLAYER, Fighter(Blow()), -3);
    Step(20);
    unit.SetUnwalkable();
    field.StepSides(50);
    // The target is taken during the unit's first life. The same object comes back from the pool
    // below, yet this target must not find it again.
    const Target old = &unit;
    field.SubUnit(unit);
    unit.Vanish();

    PathGrid& grid = Found(PathGrid::Active(), "the path grid");
    // The nearest node to a point far beyond the field's corner is the last one, so the loop
    // covers the whole grid. A mark left by SetUnwalkable would show up here.
    for (int node = 0; node <= grid.Nearest({99, 0, 99}); ++node)
        ASSERT_EQ(grid.At(node).tag + grid.At(node).penalty, 0);
    // The pool hands out the very same object, now for the other side. A leftover path or movement
    // from its first life would carry it away from x 5.
    ASSERT_EQ(&Place(ENEMY, Dummy(), 5), &unit);
    world.Run(0.1f);
    EXPECT_EQ(unit.Position().x, 5);
    EXPECT_EQ(old.Get(), nullptr);
}

TEST_F(Units, ASummonSharesItsCapacityAndBadRowsDoNoHarm) {
    UnitData trio = Dummy();
    trio.SpawnCount = 3;
    trio.SpawnPoint = "pair";
    trio.Capacity = 5;
    trio.ModelName = "../nothing";
    field.SpawnEnemyUnit(7, Ref{trio});
    EXPECT_EQ(field.GetTeamCapacity(ENEMY), 5);
    // The third body stands on the enemy point itself, as a body does for which the formation
    // holds no place.
    EXPECT_NEAR(glm::distance(field.Units(ENEMY)[2]->Position(), field.enemyPoints[2]->Position()), 0, 0.02);
    EXPECT_GT(glm::distance(field.Units(ENEMY)[0]->Position(), field.Units(ENEMY)[1]->Position()), 1);
    Step();
    // Right after the summon the full 5 is counted. From the first step on each of the three
    // bodies counts for 5 / 3 = 1 in whole numbers, which makes 3.
    EXPECT_EQ(field.GetTeamCapacity(ENEMY), 3);

    // The bodies already on the field count towards the limit, so the million is cut off once the
    // side reaches it. The steps then run with a radius and speed that are not numbers.
    trio.SpawnCount = 1'000'000;
    trio.Radius = trio.Speed = NAN;
    trio.MoveTargetType = MoveTargetType::Enemy;
    field.SpawnEnemyUnit(0, Ref{trio});
    Step(4);
    EXPECT_EQ(field.GetUnitCount(ENEMY), Battlefield::MAX_LIVE_UNITS);
}

// A place in a formation may hang below another and be turned: a body stands and faces as the place does.
TEST_F(Units, ABodyTakesItsFormationPlacesWorldPositionAndRotation) {
    constexpr std::string_view FORMATION = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [
        {"name": "Row", "translation": [1, 0, 0], "rotation": [0, 0.70710678, 0, 0.70710678], "children": [1]},
        {"name": "0", "translation": [0, 0, 2]}]})";
    const TemporaryFolder folder;
    Resources& resources = World::Get<Resources>();
    std::filesystem::create_directories(folder.path / "Unit/model");
    std::filesystem::create_directories(folder.path / "Unit/point");
    // The temporary folder replaces the whole resource root, so the model has to be brought along
    // with the formation.
    std::filesystem::copy_file(resources.root / "Unit/model/knight.glb", folder.path / "Unit/model/knight.glb");
    ReplaceFile(folder.path / "Unit/point/turned.glb", GlbFile(std::string{FORMATION}));
    resources.root = folder.path;

    UnitData pair = Dummy();
    pair.SpawnCount = 2;
    pair.SpawnPoint = "turned";
    field.SpawnEnemyUnit(0, Ref{pair});
    const Object& point = *field.enemyPoints[0];
    const Quat quarterTurn = EulerRotation({0, 90, 0});
    const Unit& placed = *field.Units(ENEMY)[0];
    // The place lies 2 along z below a row that stands at x 1 and is turned by 90 degrees about y.
    // The turn carries z onto x, so the place ends up at 1 + 2 = 3 along x.
    EXPECT_NEAR(glm::distance(placed.Position(), point.ToWorld({3, 0, 0})), 0, 0.02);
    EXPECT_NEAR(std::abs(glm::dot(placed.GetObject().Rotation(), point.Rotation() * quarterTurn)), 1, 1e-5f);
    // The formation names a place "0" but none "1", so the second body takes the position and
    // rotation of the spawn point.
    const Unit& unplaced = *field.Units(ENEMY)[1];
    EXPECT_NEAR(glm::distance(unplaced.Position(), point.Position()), 0, 0.02);
    EXPECT_NEAR(std::abs(glm::dot(unplaced.GetObject().Rotation(), point.Rotation())), 1, 1e-5f);
}

TEST_F(Units, TheKeyboardMoverWalksWhileAnArrowIsHeld) {
    Object& body = Object::Create("Mover");
    body.Add<UnitMovement>();
    World::Get<Input>().Push(KeyEvent{Key::Right});
    world.Run(0.5f);
    // Half a second at 6 units a second makes 3. After the key is released another half second
    // must add nothing.
    EXPECT_NEAR(body.Position().x, 3, 0.2);
    World::Get<Input>().Push(KeyEvent{Key::Right, false});
    world.Run(0.5f);
    EXPECT_NEAR(body.Position().x, 3, 0.2);
}

TEST_F(Units, AFormationInTheMakingKeepsOnePreviewOnEachPoint) {
    auto& formation = Object::Create("Formation").Add<UnitPoints>();
    formation.unitObjectTemplate = World::Get<Templates>().Find(UNIT_TEMPLATE);
    formation.unitRefTemplate = Dummy();
    formation.SetUnit(3);
    // The second call replaces the first, so the point named "2" goes away together with its
    // preview.
    formation.SetUnit(2);
    // The point is moved after its preview was made, and the step below has to bring the preview
    // along.
    FindObject(formation.GetObject(), "1").SetPosition({3, 0, 1});
    Step();

    const auto previews = formation.GetObject().GetAllInChildren<Unit>();
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_NEAR(previews[1]->Position().x, 3, 0.01f);
    EXPECT_EQ(formation.GetObject().Find("2"), nullptr);
    formation.Clear();
    // Previews are taken from the unit pool, so Clear has to give them back and not just drop
    // them.
    EXPECT_EQ(BattlePool(POOL_UNIT).SpawnedCount(), 0u);
}

}  // namespace
}  // namespace Vorn
