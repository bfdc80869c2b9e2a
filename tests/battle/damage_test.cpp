/*
 * Strikes units and towers directly, without a skill being cast, and compares the health lost with
 * worked-out numbers. Hit calls TakeDamage for the player's slot 0, so results show at once, and
 * only lasting effects, knockback and the removal of the dead need steps. The statistics are
 * checked along with the health where the two differ.
 */
#include "tests/battle/fight.h"

namespace Vorn {
namespace {

struct Damage : Fight {
    static SkillData Lasting(DamageType type, int value, int seconds) {
        SkillData skill = Blow(type);
        skill.DotValue = value;
        skill.DotDuration = seconds;
        return skill;
    }

    // What the hit costs the target.
    static float Hit(IBattleObject& target, const SkillData& skill, int atk = 100) {
        // The result is negative when the skill heals.
        const float before = target.HealthPoint();
        target.TakeDamage(Attacker{PLAYER, 0, {1, 0, 0}}, skill, atk);
        return before - target.HealthPoint();
    }
};

TEST_F(Damage, ResistanceAndDefenceCutAHit) {
    struct Case {
        DamageType type;
        // Points to the field of UnitData that the case fills, so one loop can cover each
        // resistance.
        int UnitData::*resistance;
        int percent, def;
        float expected;
    };
    // Def 500 leaves half of a melee hit but does not touch the fire hit, which loses just its 30
    // percent. A negative resistance adds damage, so -50 makes 150 of 100, and one above 100 stops
    // at no damage instead of healing.
    for (const Case& each :
         {Case{DamageType::Melee, &UnitData::Dark, 20, 50, 65}, Case{DamageType::Melee, &UnitData::Light, 20, 500, 50},
          Case{DamageType::Missile, &UnitData::Light, 50, 0, 50}, Case{DamageType::Fire, &UnitData::Fire, 30, 500, 70},
          Case{DamageType::Cold, &UnitData::Cold, -50, 0, 150},
          Case{DamageType::Poison, &UnitData::Poison, 150, 0, 0}}) {
        UnitData data = Dummy();
        data.*each.resistance = each.percent;
        data.Def = each.def;
        EXPECT_FLOAT_EQ(Hit(Place(ENEMY, data, 0), Blow(each.type)), each.expected);
    }
}

TEST_F(Damage, AUnitLivesAtZeroAndOverkillIsNotCounted) {
    // The blows are credited to the player's slot 0, which has to exist for the kill and the
    // damage to be counted.
    Stats().AddUnit(PLAYER, 1);
    Unit& unit = Place(ENEMY, Dummy(50), 0);
    Hit(unit, Blow(), 50);
    EXPECT_FALSE(unit.IsDead());
    Hit(unit, Blow(), 120);
    // The unit is already dead here, and this blow must add neither damage nor a second kill.
    Hit(unit, Blow(), 120);
    EXPECT_TRUE(unit.IsDead());

    StepUntil([&] { return field.GetUnitCount(ENEMY) == 0; });
    EXPECT_EQ(Stats().PlayerStats()[0]->DamageDealt, 50);
    EXPECT_EQ(Stats().PlayerStats()[0]->Kills, 1);
    EXPECT_EQ(Stats().OpponentStats()[0]->DamageTaken, 50);
    EXPECT_EQ(Stats().OpponentStats()[0]->Deaths, 1);
}

TEST_F(Damage, LightRaisesAHealWhichStopsAtFullHealth) {
    UnitData data = Dummy();
    data.Light = 30;
    Unit& unit = Place(PLAYER, data, 0);
    SkillData heal = Blow(DamageType::Invalid);
    heal.SkillType = SkillType::HealAtkPercent;

    // Leaves 800 of 1000. The first heal of 100 is raised by 30 percent to 130, which makes 930,
    // and the second finds room for only 70.
    Hit(unit, Blow(), 200);
    EXPECT_FLOAT_EQ(Hit(unit, heal), -130);
    EXPECT_FLOAT_EQ(Hit(unit, heal), -70);
    EXPECT_NEAR(Stats().PlayerStats()[0]->HealDone, 200, 1);
}

TEST_F(Damage, PoisonTicksOnceASecondUncounted) {
    Unit& unit = Place(ENEMY, Dummy(), 0);
    Hit(unit, Lasting(DamageType::Poison, 25, 3));
    std::vector<int> ticks;
    // A step is 0.05 s, so a second is 20 steps. The loop runs on to step 90 to show that no
    // fourth tick follows the three seconds.
    for (int step = 1; step <= 90; ++step) {
        const float before = unit.HealthPoint();
        Step();
        if (unit.HealthPoint() < before) ticks.push_back(step);
    }
    EXPECT_EQ(ticks, (std::vector{20, 40, 60}));
    EXPECT_EQ(unit.HealthPoint(), 1000 - 100 - 3 * 25);
    // Only the hit itself is in the statistics, not the 75 lost to poison.
    EXPECT_EQ(Stats().OpponentStats()[0]->DamageTaken, 100);
}

TEST_F(Damage, AnElementReplacesTheRunningEffectAndAPhysicalHitDoesNot) {
    Unit& unit = Place(ENEMY, Dummy(), 0);
    Hit(unit, Lasting(DamageType::Fire, 50, 5));
    // While the fire of 50 lasts, a melee hit costs a quarter more and the cold hit after it half
    // more. That the cold hit still gets its bonus shows that the melee hit left the fire in
    // place.
    EXPECT_FLOAT_EQ(Hit(unit, Blow()), 125);
    EXPECT_FLOAT_EQ(Hit(unit, Lasting(DamageType::Cold, 40, 1)), 150);
    // The cold has ended the fire, so the bonus is gone, and its value of 40 slows the unit from 2
    // to 1.2.
    EXPECT_FLOAT_EQ(Hit(unit, Blow()), 100);
    EXPECT_FLOAT_EQ(unit.Speed(), 2 * 0.6f);
    // 21 steps are 1.05 s, just past the cold's one second. The fire would have lasted 5 s but
    // does not come back.
    Step(21);
    EXPECT_FLOAT_EQ(unit.Speed(), 2);
}

TEST_F(Damage, KnockBackSlidesAUnitAlongTheAttackersFacingAndStunMakesItReel) {
    SkillData bash = Blow();
    bash.Knockback = 15;
    bash.Stun = 100;
    Unit& unit = Place(ENEMY, Dummy(), 0);
    Hit(unit, bash);
    Step(3);
    EXPECT_EQ(unit.StateName(), UnitState::HIT);
    Step(40);
    EXPECT_EQ(unit.StateName(), UnitState::IDLE);
    EXPECT_NEAR(unit.Position().x, 1.44, 0.02);
}

TEST_F(Damage, ATowerLosesOneCrownACallAtEachThirdAndFallsOnlyBelowZero) {
    Tower& tower = *field.TowerOf(ENEMY);
    const auto crownsAfter = [&](int atk) {
        Hit(tower, Blow(DamageType::Fire), atk);
        tower.UpdateCrowns();
        return tower.CurrentCrown();
    };
    // Of 900 health 601 is left, one above two thirds. The next point reaches 600 and costs a
    // crown.
    EXPECT_EQ(crownsAfter(299), 3);
    EXPECT_EQ(crownsAfter(1), 2);
    // The health drops to 0 at once, yet only one crown goes. It takes another call, here with a
    // hit of 0, to lose the last.
    EXPECT_EQ(crownsAfter(600), 1);
    EXPECT_EQ(crownsAfter(0), 0);
    EXPECT_EQ(field.GetTower(ENEMY), &tower);
    Hit(tower, Blow(), 1);
    EXPECT_EQ(field.GetTower(ENEMY), nullptr);
    // The IncCold of 12.5 percent raises the second entry from 2000 to 2250.
    EXPECT_EQ(tower.GetProbabilities(), (std::array{2000, 2250, 2000, 2000, 2000}));
}

}  // namespace
}  // namespace Vorn
