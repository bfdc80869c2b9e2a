/*
 * Plays two clips on a figure with one moving arm and checks the pose and the order of events. The
 * fixture's listeners write event names and finished clips into one trace, so their order relative
 * to each other is visible.
 */
#include "engine/anim/animator.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"

namespace Vorn {
namespace {

using testing::ElementsAre;

Clip::Track Slide(float from, float to) {
    return {0, Clip::Channel::Position, {Clip::Key::Position(0, {from, 0}), Clip::Key::Position(1, {to, 0})}};
}

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        animator.AddPart(arm);
        // Attack runs once and moves the arm from 0 to 10; Run loops and holds it at 100.
        animator.clips = std::make_shared<std::vector<Clip>>(std::vector<Clip>{
            {"Attack", 1, false, {Slide(0, 10)}, {{0, "wind"}, {0.5f, "hit"}, {1, "rest"}}},
            {"Run", 1, true, {Slide(100, 100)}, {{0.9f, "step"}}},
        });
        animator.onEvent.Add(animator, [this](const std::string& name) { trace.push_back(name); });
        animator.onFinished.Add(animator, [this](const std::string& name) { trace.push_back(name + " finished"); });
    }

    World world;
    Object& figure = Object::Create("Figure");
    Object& arm = figure.AddChild("Arm");
    PartAnimator& animator = figure.Add<PartAnimator>();
    std::vector<std::string> trace;
};

TEST_F(AnimatorTest, EventsFireOnceEachAtTheClipsSpeed) {
    animator.speed = 0;
    animator.Play("Attack");
    // At speed 0 even the event at time 0 stays unfired.
    world.Run(1);
    EXPECT_THAT(trace, ElementsAre());

    animator.speed = 2;
    world.Run(0.3f);
    EXPECT_THAT(trace, ElementsAre("wind", "hit"));
    // 0.3 seconds at speed 2 is 0.6 into the clip: past hit at 0.5, and 0.6 of the way to 10.
    EXPECT_NEAR(arm.LocalPosition().x, 6, 1e-3f);
    world.Run(2);
    EXPECT_THAT(trace, ElementsAre("wind", "hit", "rest", "Attack finished"));
    EXPECT_TRUE(animator.IsFinished());
}

TEST_F(AnimatorTest, ALoopKeepsItsEventsAcrossTheSeam) {
    animator.Play("Run");
    // The fourth frame goes from 0.84 to 1.12 and so crosses both the step at 0.9 and the seam at
    // 1; both must fire, in that order.
    for (int frame = 0; frame < 8; ++frame) world.Step(0.28f);
    EXPECT_THAT(trace, ElementsAre("step", "Run finished", "step", "Run finished"));
    EXPECT_FALSE(animator.IsFinished());
}

TEST_F(AnimatorTest, JumpingToTheEndFiresWhatWasLeft) {
    animator.Play("Attack");
    animator.JumpToEnd();
    animator.JumpToEnd();
    EXPECT_THAT(trace, ElementsAre("wind", "hit", "rest", "Attack finished"));
}

TEST_F(AnimatorTest, AListenerThatChangesTheClipCutsTheOldOneShort) {
    // Runs after the fixture's listener, so wind is traced before the switch drops the rest of
    // Attack, its finish included.
    animator.onEvent.Add(animator, [this](const std::string&) { animator.Play("Run"); });
    animator.Play("Attack");
    animator.JumpToEnd();
    EXPECT_THAT(trace, ElementsAre("wind"));
    EXPECT_FALSE(animator.Play("Unknown"));
    EXPECT_EQ(animator.CurrentName(), "Run");
}

TEST_F(AnimatorTest, CrossFadesOutOfThePoseItLeft) {
    animator.Play("Attack");
    world.Run(2);
    animator.Play("Run", 0.5f);
    world.Run(0.25f);
    // Halfway through the fade, between the 10 that Attack ended on and Run's 100.
    EXPECT_NEAR(arm.LocalPosition().x, 55, 0.01f);
}

}  // namespace
}  // namespace Vorn
