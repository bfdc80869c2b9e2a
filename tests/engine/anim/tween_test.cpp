/*
 * Runs tweens and sequences in a world advanced by hand and checks positions at chosen times.
 * MoveTo slides the object along x with a linear ease, so expected positions follow from plain
 * proportion, while count tallies the callbacks.
 */
#include "engine/anim/tween.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"

namespace Vorn {
namespace {

class TweenTest : public testing::Test {
protected:
    Tween MoveTo(float x, float seconds) { return Tweens::MoveLocal(object, {x, 0, 0}, seconds).SetEase(Ease::Linear); }
    float X() const { return object.LocalPosition().x; }

    World world;
    Object& object = Object::Create("Mover");
    Lifetime listener;
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Takes Linear as the last enumerator; a curve placed after it would go unchecked.
    for (int i = 0; i <= static_cast<int>(Ease::Linear); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-6f) << i;
        EXPECT_NEAR(Eased(ease, 1), 1, 1e-6f) << i;
        for (float t = 0; t < 0.999f; t += 0.001f) ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.03f) << i;
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCompletesOnTime) {
    const Tween tween = MoveTo(20, 0.5f).SetDelay(0.5f).OnComplete(listener, count);
    world.Run(0.25f);
    object.SetLocalPosition(Vec2{10, 0});
    world.Run(0.5f);
    // The start was read as 10 when the delay ended, so halfway to 20 is 15; a start read at
    // creation would give 10.
    EXPECT_NEAR(X(), 15, 1e-3f);
    world.Run(0.25f);
    EXPECT_EQ(X(), 20);
    EXPECT_FALSE(tween.IsActive());
    world.Run(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AYoyoComesBack) {
    MoveTo(10, 0.5f).SetLoops(2, LoopType::Yoyo);
    world.Run(0.6f);
    // 0.5 seconds out to 10, then 0.1 of the 0.5 seconds back: 8.
    EXPECT_NEAR(X(), 8, 1e-3f);
    world.Run(1);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAsked) {
    MoveTo(10, 1).OnComplete(listener, count).Kill();
    world.Run(2);
    EXPECT_EQ(X(), 0);

    const Sequence sequence = Sequence(object).Append(MoveTo(5, 1)).AppendCallback(count).Append(MoveTo(7, 1));
    // Completing runs the callback on the way to 7; the second call finds nothing left and adds no
    // completion.
    sequence.Kill(true);
    sequence.Kill(true);
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, NothingRunsOnceTheOwnerHasEnded) {
    MoveTo(10, 1).OnComplete(listener, count);
    world.Run(0.5f);
    object.EndWork();
    world.Run(1);
    EXPECT_NEAR(X(), 5, 1e-3f);

    Sequence(object).AppendCallback([this] { object.Destroy(); }).AppendCallback(count).Append(MoveTo(0, 1));
    world.Run(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ALongFrameSkipsNoStepOfASequence) {
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(X()); };
    Sequence(object).Append(MoveTo(1, 0.05f)).AppendCallback(note).Append(MoveTo(2, 0.05f)).AppendCallback(note);
    // One step outlasts the whole sequence, yet each callback must see the position where the move
    // before it ended.
    world.Step(0.3f);
    EXPECT_THAT(seen, testing::ElementsAre(1, 2));
}

TEST_F(TweenTest, ALoopingSequenceCallsBackEachRound) {
    Sequence(object).Append(MoveTo(1, 0.25f)).AppendCallback(count).SetLoops(Tween::FOREVER);
    world.Run(1.1f);
    EXPECT_EQ(completions, 4);
}

TEST_F(TweenTest, PunchesReturnAndPathsArrive) {
    Tweens::PunchScale(object, 0.5f, 0.3f);
    Tweens::Path(object, {{4, 4, 0}, {8, 0, 0}}, 1).SetEase(Ease::Linear);
    world.Run(0.05f);
    EXPECT_GT(object.LocalScale().x, 1.2f);
    world.Run(0.45f);
    EXPECT_EQ(object.LocalScale(), Vec3{1});
    // The two legs are equally long, so half the time ends at the middle point.
    EXPECT_NEAR(object.Position().y, 4, 1e-3f);
    world.Run(0.5f);
    EXPECT_EQ(object.Position(), Vec3(8, 0, 0));
}

}  // namespace
}  // namespace Vorn
