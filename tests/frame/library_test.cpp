/*
 * Checks the helpers that the frame builds on: a state machine, time and text formatting, weighted
 * draws, an object pool and a gauge. The cases are independent of one another, and those that look
 * up texts or create objects set up a `World` first. Most of the expected values sit at an edge,
 * such as a total beyond 32 bits, a second return to the pool or a gauge without a range.
 */
#include <gmock/gmock.h>

#include "frame/kelmo/common.h"
#include "frame/kelmo/engine.h"
#include "frame/object_pool.h"
#include "frame/script_localization.h"
#include "frame/ui/small_widgets.h"

namespace Vorn {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// A state that records its life in the machine's context: "+" on entering, "-" on leaving and the
// bare name on an update. The optional action runs after the name is recorded, so a change it asks
// for shows up later in the trace.
class Step : public State<Trace> {
public:
    explicit Step(std::string name, Action onStep = nullptr) : name(std::move(name)), onStep(std::move(onStep)) {}

    void OnEnter(Trace& trace) override { trace.push_back("+" + name); }
    void OnExit(Trace& trace) override { trace.push_back("-" + name); }
    void OnUpdateDelta(Trace& trace, int) override {
        trace.push_back(name);
        if (onStep) onStep();
    }

private:
    std::string name;
    Action onStep;
};

TEST(StateMachine, AChangeAppliesAfterTheAnyStateOfTheNextStep) {
    Trace trace;
    bool dead = false;
    FiniteStateMachine<Trace> machine{trace};
    machine.AddState("Idle", std::make_unique<Step>("Idle"));
    machine.AddState("Run", std::make_unique<Step>("Run", [&] { machine.ChangeState("Idle"); }));
    machine.AddState("Die", std::make_unique<Step>("Die"));
    machine.SetAnyState(std::make_unique<Step>("any", [&] {
        if (dead) machine.SetState("Die");
    }));

    machine.InitState("Idle");
    machine.ChangeState("Die");
    // Replaces the request for "Die" made just before: of two changes between updates, the last
    // one counts.
    machine.ChangeState("Run");
    machine.OnUpdateDelta(50);
    dead = true;
    // "Run" asked for "Idle" in the last update, but the any-state runs first and sets "Die", so
    // "Idle" is not entered. In the update after that it sets "Die" again, which neither leaves
    // nor re-enters the state.
    machine.OnUpdateDelta(50);
    machine.OnUpdateDelta(50);
    machine.FinState();
    // Nothing is left to exit, so "-Die" is recorded once.
    machine.FinState();

    EXPECT_THAT(
        trace, ElementsAre("+Idle", "any", "-Idle", "+Run", "Run", "any", "-Run", "+Die", "Die", "any", "Die", "-Die"));
    EXPECT_EQ(machine.PreviousStateID(), "Run");
    EXPECT_THROW(machine.InitState("idle"), std::out_of_range);
}

TEST(Helpers, DurationsShowTheirTwoLargestUnits) {
    // A fraction is dropped at 59.4 but carried over at 59.9996. Zero seconds are kept after a
    // minute, while zero minutes after an hour and zero hours after a day are left out.
    // Not-a-number counts as zero.
    const std::pair<double, const char*> cases[]{{0, "0s"},        {59.4, "59s"},   {59.9996, "1m 0s"},
                                                 {3600, "1h"},     {3660, "1h 1m"}, {86400, "1d"},
                                                 {90000, "1d 1h"}, {-5, "-5s"},     {std::nan(""), "0s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Helpers::GetTimeStringEn(seconds), text);
    EXPECT_EQ(Helpers::GetTimeStringKr(3661), "1시간 1분");
    // The battle clock has minutes and seconds only, and the full hour in 3605 is left out.
    EXPECT_EQ(Helpers::GetBattleTimeString(3605), "0:05");
}

TEST(Helpers, ATextThatIsNoTermPassesThroughWithoutItsCategory) {
    const World world;
    World::Get<Logger>().enabled = false;
    // The tab is removed before the look-up, so this finds the term System/CLIENT_OK. In the next
    // case the line break goes too, but the space after it stays.
    EXPECT_EQ(Helpers::GetStr("CLIENT_\tOK", "System/"), "OK");
    EXPECT_EQ(Helpers::GetStr("no such\n term", "System/"), "no such term");
}

TEST(ScriptLocalization, ASystemTermWithoutATextGivesNone) {
    const World world;
    World::Get<Logger>().enabled = false;
    EXPECT_EQ(ScriptLocalization::System::CLIENT_OK(), "OK");
    // Unlike `GetStr`, which hands back the text it was given, an entry without a text gives an
    // empty string.
    EXPECT_EQ(ScriptLocalization::System::Entry{"System/NO_SUCH_TERM"}(), "");
}

TEST(Probability, WeightsHoldEvenWhenTheirTotalPassesThirtyTwoBits) {
    // The total is 4.9 billion, above the 4,294,967,296 that 32 bits can count. The shares are 3,
    // 0, 1 and 3 sevenths, so 70,000 draws should give about 30,000, 0, 10,000 and 30,000.
    const int weights[]{2'100'000'000, 0, 700'000'000, 2'100'000'000};
    Kelmo::Common::Probability probability{weights, 7};
    std::array<int, 4> counts{};
    for (int i = 0; i < 70'000; ++i) ++counts[probability.NextValue()];
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2], 10'000, 500);
    EXPECT_NEAR(counts[3], 30'000, 500);
}

TEST(Gacha, AnExcludedItemIsDrawnOnce) {
    Kelmo::Common::Gacha<char> gacha;
    for (const char item : {'a', 'b', 'c'}) gacha.AddData(item, item == 'a' ? 1000 : 1);
    EXPECT_FALSE(gacha.Pick(4));
    // Drawn items are excluded, so three draws give each item once, although "a" weighs a thousand
    // times as much as the others.
    EXPECT_THAT(*gacha.Pick(3, true), testing::UnorderedElementsAre('a', 'b', 'c'));
}

TEST(ObjectPool, GrowsWhenDryAndTakesNothingBackTwice) {
    World world;
    int made = 0;
    Kelmo::ObjectPool<PoolableObject> pool{2, [&]() -> PoolableObject& {
                                               ++made;
                                               auto& object = Object::Create("pooled").Add<PoolableObject>();
                                               // Gives the object the pool that `Dispose` returns
                                               // it to.
                                               object.Create(pool);
                                               return object;
                                           }};
    const Handle<PoolableObject> first = pool.PopObject();
    first->Dispose();
    // Were the object taken back twice, two of the three pops below could hand out the same one,
    // and the set would be smaller than three.
    first->Dispose();
    const std::set handedOut{&pool.PopObject(), &pool.PopObject(), &pool.PopObject()};
    EXPECT_EQ(handedOut.size(), 3U);
    // Two objects to begin with, and two more when the third pop finds the pool empty.
    EXPECT_EQ(made, 4);

    pool.Dispose();
    world.Run(0.1f);
    EXPECT_FALSE(first);
}

TEST(GaugeWidget, FillsWithinItsRangeAndIsEmptyWithoutOne) {
    const World world;
    Object& object = Object::Create("gauge");
    auto& gauge = object.Add<GaugeWidget>();
    gauge.gauge = object.Add<Image>();
    gauge.progress = object.Add<Label>();
    gauge.SetCurrent(150);
    // The fill stops at 1, while the text shows the value as it was set.
    EXPECT_EQ(gauge.gauge->fillAmount, 1);
    EXPECT_EQ(gauge.progress->Text(), "150/100");
    gauge.max = 0;
    gauge.SetCurrent(5);
    EXPECT_EQ(gauge.gauge->fillAmount, 0);
}

}  // namespace
}  // namespace Vorn
