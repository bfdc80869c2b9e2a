/*
 * Compares the battle display with the state of a staged fight: clock, flags, cards, bars,
 * counters and camera. The fixture enters the fight while it is being built, so its tests start
 * with a running battle and a display. Much of the display lags behind the battle on purpose, so
 * tests change the state, run the world for a chosen time and look at the widgets midway or at the
 * end. The result widgets further down need no battle, and those that are drawn are built in a
 * bare world.
 */
#include <gtest/gtest.h>

#include "battle/camera/battle_camera.h"
#include "battle/hud/world_marks.h"
#include "battle/result/result_widgets.h"
#include "battle/units/unit.h"
#include "gamedata/data_mgr.h"
#include "session/session_mgr.h"
#include "tests/found.h"
#include "tests/staging/staged_match.h"

namespace Vorn {
namespace {

using Motor = CameraController::Motor;
using Phase = PointerEvent::Phase;

class Hud : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(World::Get<Logger>().faults, std::vector<std::string>{}); }

    template <class T>
    static std::vector<T*> Shown() {
        return World::Get<Scenes>().FindAll<T>();
    }

    static void Hurt(IBattleObject& victim, float amount) {
        const SkillData blow{.SkillType = SkillType::AtkAtkPercent, .SkillValue = 100};
        // Rounding up keeps a share of the hit points from falling just short of what was asked
        // for.
        victim.TakeDamage(std::nullopt, blow, CeilToInt(amount));
    }

    void Touch(Phase phase, Vec2 position) {
        World::Get<Input>().Push(PointerEvent{phase, position});
        // Runs a little more than two frames at 60 a second, so the event has been handled by the
        // time this returns.
        match.world.Run(0.04f);
    }

    // The order of these members matters: the battle comes out of the match, and the display can
    // be found once the fight has been entered.
    StagedMatch match{{}};
    Battle& battle = match.EnterFight();
    BattleHud& hud = *Shown<BattleHud>().at(0);
};

// The clock shows its time to the millisecond rounded, so a second ends a hair before the whole number.
TEST_F(Hud, TheClockReadsZeroOnceTimeIsUp) {
    const Label& clock = *hud.BattleTimeText;
    // During the pause the clock keeps the time that is set, while the world runs on and refreshes
    // the label.
    battle.PauseFight();
    // To the millisecond, 10.9999 is 11.000 and 0.9998 is 1.000, so both show the whole second
    // just above them.
    for (const auto& [left, shown] :
         {std::pair{11.0001f, "0:11"}, {10.9999f, "0:11"}, {0.9998f, "0:01"}, {0.0f, "0:00"}}) {
        battle.SetBattleTime(left);
        match.world.Run(0.02f);
        EXPECT_EQ(clock.Text(), shown) << left << " s left";
    }
}

TEST_F(Hud, LostCrownsFlyToTheOtherSidesFlag) {
    Tower& tower = *battle.TowerOf(UnitSide::Opponent);
    // Losing 70 percent costs the tower two crowns, and a spirit flies for each. After 0.9 s both
    // are still in the air and the flag reads 0; at 2.2 s they have arrived.
    Hurt(tower, tower.HealthPointMax() * 0.7f);
    match.world.Run(0.9f);
    EXPECT_EQ(Shown<CrownPointSpirit>().size(), 2);
    EXPECT_EQ(hud.topWidget->PlayerHpBar->CrownPoint(), 0);

    match.world.Run(1.3f);
    EXPECT_EQ(hud.topWidget->PlayerHpBar->CrownPoint(), 2);
    EXPECT_EQ(hud.topWidget->EnemyHpBar->CrownPoint(), 0);
    EXPECT_TRUE(Shown<CrownPointSpirit>().empty());
}

TEST_F(Hud, AFullCardWaitsForRoomUnlessItIsTapped) {
    // The crowd takes up the team's room, which keeps the full card from summoning by itself.
    match.Crowd(60);
    const BattleUnitWidget& card = *hud.deckWidget->battleUnitWidgets[3];
    const Vec2 middle = card.GetObject().WorldRect().Center();
    const int cost = battle.Gauges()[3].Data()->Cost;
    battle.AddPlayerSpirit(3, cost + 2);
    match.world.Run(0.2f);
    // A full card has nothing left to gather, so it reads 0 and not -2, although it holds 2 spirit
    // more than it needs.
    EXPECT_EQ(card.costText->Text(), "0");
    EXPECT_TRUE(card.fullGlow->IsActive());

    // The first tap summons and leaves the surplus of 2, so the card lacks cost - 2. The second
    // tap finds the card no longer full and must change nothing.
    for (int tap = 0; tap < 2; ++tap) {
        Touch(Phase::Down, middle);
        Touch(Phase::Up, middle);
        EXPECT_EQ(card.costText->Text(), std::to_string(cost - 2));
    }
}

TEST_F(Hud, BarsAndNumbersFollowAHurtUnitAndLeaveWithIt) {
    // This is a copy, so the change of hit points stays out of the shared table.
    UnitData row = *DataMgr::Instance()->GetUnitData(1301);
    row.Hp = 2000;
    battle.SpawnPlayerUnit(2, Ref{row});
    Unit& unit = *battle.Units(UnitSide::Player).at(0);
    EXPECT_TRUE(Shown<UnitHpBar>().empty());

    Hurt(unit, 500);
    const Object& bar = Shown<UnitHpBar>().at(0)->GetObject();
    const Object& number = Shown<BattleNumber>().at(0)->GetObject();
    const float before = number.Position().x;
    match.world.Run(0.5f);
    // 500 of 2000 hit points are gone, and 45 is the three quarters that remain of a width of 60.
    EXPECT_FLOAT_EQ(bar.Size().x, 45);
    EXPECT_GT(number.Position().x, before);
    // The unit has walked on in the meantime, and both marks must have followed it to the same
    // place.
    EXPECT_NEAR(number.Position().x, bar.Position().x, 0.01f);

    // The blow is far more than the 1500 left. The run that follows gives the bar and the numbers
    // time to go, after which the layer must hold nothing.
    Hurt(unit, 5000);
    match.world.Run(2.5f);
    EXPECT_TRUE(Found(MarkLayer::Current(), "the mark layer").GetObject().Children().empty());
}

TEST_F(Hud, ACounterEndsOnTheSumWithoutRunningBackwards) {
    const Label& label = *hud.player.potionCounter->countTmt;
    int shown = 0;
    for (int frame = 0; frame < 180; ++frame) {
        // The sum grows at frames 0, 20 and 40, so a new goal can come while the label is still
        // counting towards the last one. The frames after that give it time to settle on 30.
        if (frame % 20 == 0 && frame < 60) battle.AddPotionCount(UnitSide::Player, 10);
        match.world.Step(1.0f / 60);
        // The exchange stores the number now on the label and returns that of the frame before, so
        // a drop is caught in the very frame it happens.
        const int before = std::exchange(shown, std::stoi(label.Text()));
        ASSERT_GE(shown, before);
    }
    EXPECT_EQ(shown, 30);
}

TEST_F(Hud, OnlyTheFieldTakesTheCameraAndItReturnsASecondAfterTheLastTouch) {
    const CameraController& camera = *Shown<CameraController>().at(0);
    const Vec2 field = battle.cameraArea->WorldRect().Center();
    const Vec2 elsewhere = hud.blitzWidget->GetObject().WorldRect().Center();
    Touch(Phase::Down, elsewhere);
    Touch(Phase::Up, elsewhere);
    EXPECT_EQ(camera.ActiveMotor(), Motor::Overview);

    Touch(Phase::Down, field);
    // The camera comes to rest first, so that the distance measured next is due to the drag alone.
    match.world.Run(2);
    const float before = camera.GetObject().Position().x;
    // Dragging 100 to the left moves the camera to the right, as if the finger held the field.
    Touch(Phase::Move, field - Vec2{100, 0});
    EXPECT_GT(camera.GetObject().Position().x, before + 1);

    // Each round lasts 0.84 s, short of the second after which the camera returns, but the three
    // together take about 2.5 s. The camera stays free throughout, so a new touch starts the wait
    // again. The run after the loop brings the time since the last touch to 1.64 s.
    for (const Phase phase : {Phase::Up, Phase::Down, Phase::Up}) {
        Touch(phase, field);
        match.world.Run(0.8f);
        EXPECT_EQ(camera.ActiveMotor(), Motor::FreeLook);
    }
    match.world.Run(0.8f);
    EXPECT_EQ(camera.ActiveMotor(), Motor::Overview);
}

// A recorded opponent without a player behind it keeps its numbers to itself, but the room its units take shows.
TEST(OpponentCounts, AComputerOpponentShowsItsCapacityBarWithoutNumbersOrSpirit) {
    for (const int uid : {0, 2}) {
        StagedMatch match{{}};
        // Set before the match is entered, so that the display is built from the changed record.
        // Uid 0 is the opponent without a player, and 2 is the contrast.
        SessionMgr::Instance()->battleSession.battleInfo->UserInfo->Uid = uid;
        match.Enter();
        const BattleHud::Side& enemy = World::Get<Scenes>().FindAll<BattleHud>().at(0)->enemy;
        EXPECT_TRUE(enemy.teamCountBar->GetObject().IsActiveInScene()) << "uid " << uid;
        EXPECT_EQ(enemy.teamCountBar->label->GetObject().IsActiveInScene(), uid != 0) << "uid " << uid;
        EXPECT_EQ(enemy.potionCounter->GetObject().IsActiveInScene(), uid != 0) << "uid " << uid;
    }
}

TEST(BattleResult, RewardSlotsSkipCrownsAndRainbowsAndCentreAChest) {
    using enum ResourceType;
    using Types = std::vector<ResourceType>;
    // Crowns and rainbows are dropped first. If three rewards are left, the treasure goes to the
    // middle: money, key, treasure becomes money, treasure, key. Two or four have no middle slot
    // and keep their order.
    const std::pair<Types, Types> cases[]{
        {{Money, Crown, Treasure, Rainbow}, {Money, Treasure}},
        {{Money, Key, Treasure}, {Money, Treasure, Key}},
        {{Money, Treasure, Key}, {Money, Treasure, Key}},
        {{Money, Key, Treasure, Exp}, {Money, Key, Treasure, Exp}},
    };
    for (const auto& [given, expected] : cases) {
        RewardInfo reward;
        for (const ResourceType type : given) reward.Rewards.push_back(Resource{type});
        Types slots;
        for (const auto& slot : BattleRewardWidget::SlotsOf(reward)) slots.push_back(slot->Type);
        EXPECT_EQ(slots, expected);
    }
}

// A shorter list after a longer one leaves nothing of the earlier rewards in the slots beyond it.
TEST(BattleResult, UnitRewardSlotsBeyondTheListShowAnEmptyReward) {
    World world;
    Object& row = Object::Create("UnitRewards");
    auto& widget = row.Add<BattleUnitRewardWidget>();
    for (int i = 0; i < 3; ++i) widget.rewardWidgets.push_back(RewardWidget::Build(row, "RewardWidget", ""));
    const auto amount = [&](size_t slot) -> const Label& {
        return Found(FindObject(widget.rewardWidgets[slot]->GetObject(), "Amount").Get<Label>(), "the amount");
    };
    const auto icon = [&](size_t slot) {
        return Found(FindObject(widget.rewardWidgets[slot]->GetObject(), "Icon").Get<Image>(), "the icon").sprite;
    };
    const auto reward = [](int count) {
        RewardInfo info;
        for (int i = 0; i < count; ++i) info.Rewards.push_back(Resource::WithAmount(ResourceType::Exp, 10 + i));
        return Ref{info};
    };

    widget.Setup(reward(3));
    widget.Setup(reward(1));
    // The null leaves the row as the list before it did, so the first slot still shows its reward
    // in the checks below.
    widget.Setup(nullptr);
    EXPECT_TRUE(row.IsActive());
    EXPECT_TRUE(amount(0).GetObject().IsActive());
    for (const size_t slot : {1, 2}) {
        EXPECT_TRUE(widget.rewardWidgets[slot]->GetObject().IsActive()) << slot;
        EXPECT_FALSE(amount(slot).GetObject().IsActive()) << slot;
        EXPECT_FALSE(icon(slot)) << "an empty reward shows the slot's own default, here none";
    }
    EXPECT_TRUE(icon(0));
}

TEST(BattleResult, AStarASecondLightsUpToTheScore) {
    // The score is held between 0 and the number of stars: -1 lights none, and 9 lights all three.
    for (const auto& [score, stars] : {std::pair{-1, 0}, {0, 0}, {2, 2}, {9, 3}}) {
        World world;
        Object& row = Object::Create("Stars");
        auto& widget = row.Add<BattleStarWidget>();
        for (int i = 0; i < 3; ++i) widget.stars.emplace_back(row.AddChild("Star"))->SetActive(false);
        const auto lit = [&] { return std::ranges::count_if(row.Children(), &Object::IsActive); };
        widget.Initialize(score);
        world.Run(0.5f);
        // After half a second no more than the first star may be lit, whatever the score. At 3.5 s
        // even the third has had its turn.
        EXPECT_EQ(lit(), std::min(stars, 1));
        world.Run(3);
        EXPECT_EQ(lit(), stars);
    }
}

}  // namespace
}  // namespace Vorn
