/*
 * Pushes key, button and stick events into the world's input and checks what the battle camera's
 * input source makes of them. An event counts only after the world has stepped, so Send does both.
 * The source is then read directly, and its settings can be changed between two reads without
 * another frame.
 */
#include <gtest/gtest.h>

#include "battle/camera/battle_camera_input_source.h"

namespace Vorn {
namespace {

using Activator = BattleCameraInputSource::Activator;

class CameraInput : public testing::Test {
protected:
    void Send(InputEvent event) {
        World::Get<Input>().Push(std::move(event));
        world.Step(0.02f);
    }

    // Sends one key a frame. The cases call it again with down = false, or their keys would still
    // be held in the next case.
    void Hold(const std::vector<Key>& keys, bool down = true) {
        for (const Key key : keys) Send(KeyEvent{key, down});
    }

    // Declared before the input, since creating the camera object needs a world.
    World world;
    BattleCameraInputSource& input = Object::Create("Camera").Add<BattleCameraInputSource>();
};

TEST_F(CameraInput, LettersMoveAsTheArrowsDoAndTheStickOnlyWhenNoKeyIs) {
    using enum Key;
    // Opposite keys cancel out, two keys for the same direction still give 1, and a diagonal is
    // {1, 1}, not scaled to length 1.
    const std::pair<std::vector<Key>, Vec2> cases[]{
        {{D}, {1, 0}},     {{Left}, {-1, 0}}, {{A, Right}, {0, 0}}, {{W}, {0, 1}},
        {{Down}, {0, -1}}, {{S, W}, {0, 0}},  {{D, W}, {1, 1}},     {{A, Left}, {-1, 0}},
    };
    for (const auto& [keys, movement] : cases) {
        Hold(keys);
        EXPECT_EQ((Vec2{input.MovementX(), input.MovementY()}), movement) << movement.x << ", " << movement.y;
        Hold(keys, false);
    }

    // The first field picks the axis, false for x and true for y. The value holds until another
    // event changes it.
    Send(StickEvent{false, 0.5f});
    Send(StickEvent{true, -0.75f});
    EXPECT_EQ((Vec2{input.MovementX(), input.MovementY()}), Vec2(0, 0)) << "the pad is not enabled";
    input.IsXboxControllerEnabled = true;
    EXPECT_EQ((Vec2{input.MovementX(), input.MovementY()}), Vec2(0.5f, -0.75f));
    // 0.5 * 0.5 + 0.75 * 0.75 = 0.25 + 0.5625.
    EXPECT_FLOAT_EQ(input.MovementSqr(), 0.8125f);
    // A key overrides the stick on its own axis only, so y keeps the stick's -0.75.
    Hold({A});
    EXPECT_EQ((Vec2{input.MovementX(), input.MovementY()}), Vec2(-1, -0.75f));
    input.SetEnabled(false);
    EXPECT_EQ((Vec2{input.MovementX(), input.MovementY()}), Vec2(0, 0));
}

TEST_F(CameraInput, EachActivatorWatchesItsOwnButton) {
    const auto activated = [&] {
        std::vector<bool> by;
        // The results come in the order of this list: always, first, second, either.
        for (const Activator activator :
             {Activator::Always, Activator::FirstButton, Activator::SecondButton, Activator::EitherButton}) {
            input.ViewActivator = activator;
            by.push_back(input.IsViewingActivated());
        }
        return by;
    };
    EXPECT_EQ(activated(), (std::vector<bool>{true, false, false, false}));
    Send(SecondButtonEvent{});
    EXPECT_EQ(activated(), (std::vector<bool>{true, false, true, true}));
    Send(SecondButtonEvent{false});
    // A pointer that goes down counts as the first button.
    Send(PointerEvent{PointerEvent::Phase::Down, {10, 10}});
    EXPECT_EQ(activated(), (std::vector<bool>{true, true, false, true}));
    // Disabling silences even the activator that is otherwise always on, though the pointer is
    // still down.
    input.SetEnabled(false);
    EXPECT_EQ(activated(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(CameraInput, TheRightStickViewsAndActivatesWhenThePadIsEnabled) {
    // No button is pressed in this test, so viewing can only be activated by the stick. The third
    // field of the event selects the right one.
    input.ViewActivator = Activator::SecondButton;
    Send(StickEvent{false, 0.5f, true});
    Send(StickEvent{true, -1, true});
    EXPECT_FALSE(input.IsViewingActivated());
    EXPECT_EQ((Vec2{input.ViewX(), input.ViewY()}), Vec2(0, 0)) << "the pad is not enabled";

    input.IsXboxControllerEnabled = true;
    EXPECT_TRUE(input.IsViewingActivated());
    // Scaled from a frame of 1/60 s to this one of 0.02 s.
    EXPECT_FLOAT_EQ(input.ViewX(), 0.5f * 0.02f / 0.01666f);
    EXPECT_FLOAT_EQ(input.ViewY(), -0.02f / 0.01666f);
    EXPECT_EQ((Vec2{input.MovementX(), input.MovementY()}), Vec2(0, 0)) << "the left stick moves";

    // Both axes have to return to 0 by events of their own, as a stick keeps its last value.
    Send(StickEvent{false, 0, true});
    Send(StickEvent{true, 0, true});
    EXPECT_FALSE(input.IsViewingActivated());
    EXPECT_EQ((Vec2{input.ViewX(), input.ViewY()}), Vec2(0, 0));
}

}  // namespace
}  // namespace Vorn
