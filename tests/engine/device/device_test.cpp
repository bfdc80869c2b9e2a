/*
 * Checks the places where outside data enters: addresses, resource names, saved settings, typed
 * text and SDL events. The Device tests work in fresh worlds, while the WindowInput tests hand
 * events straight to ToInputEvent, which returns nothing for an event it does not take.
 */
#include "engine/device/device.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/base/file.h"
#include "engine/device/profanity_filter.h"
#include "engine/device/window_input.h"
#include "engine/resources/resources.h"
#include "engine/resources/settings.h"
#include "tests/temporary_folder.h"

namespace Vorn {
namespace {

TEST(Device, OpensOnlyWebAndStoreAddresses) {
    World world;
    auto& device = World::Get<Device>();
    for (const char* url : {"https://example.org/terms?a=1&b=2", "market://details?id=vorn"})
        EXPECT_TRUE(device.OpenUrl(url)) << url;
    for (const char* url :
         {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:x", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(device.OpenUrl(url)) << url;
    }
    // A refused address leaves the last opened one in place.
    EXPECT_EQ(device.LastOpenedUrl(), "market://details?id=vorn");
}

TEST(Device, AResourceNameCannotLeaveTheResources) {
    World world;
    const auto& resources = World::Get<Resources>();
    const auto path = resources.Locate("Sound/ui_tap", {".ogg", ".wav"});
    ASSERT_TRUE(path);
    // The file exists at this path, so it is the form of the name that gets refused.
    EXPECT_FALSE(resources.Locate(path->string(), {""}));
    EXPECT_FALSE(resources.Locate("Sound/../Sound/ui_tap", {".wav"}));
    // The explicit length takes in the zero byte after .wav; a view made from the bare literal
    // would end before it.
    EXPECT_FALSE(resources.Locate(std::string_view("Sound/ui_tap.wav\0", 17), {".svg"}));
}

TEST(Device, SettingsLastAndADamagedFileStartsAfresh) {
    const TemporaryFolder folder;
    // One call stands for one run of the program: its world is gone at the end, so the next call
    // knows only what reached the folder.
    const auto countRun = [&] {
        World world;
        World::Get<Device>().dataFolder = folder.path;
        auto& settings = World::Get<Settings>();
        settings.SetInt("Runs", settings.GetInt("Runs") + 1);
        return std::pair{settings.GetInt("Runs"), World::Get<Device>().UniqueId()};
    };
    const std::string id = countRun().second;
    EXPECT_EQ(countRun(), std::pair(2, id));
    // Cut short, not an object, and a value of the wrong type. In all three cases counting starts
    // again from 0, so the run is number 1.
    for (const char* damaged : {"{\"Runs\": \"2", "[1]", "{\"Runs\": {}}"}) {
        ReplaceFile(folder.path / "settings.json", std::string_view{damaged});
        EXPECT_EQ(countRun().first, 1) << damaged;
    }
}

TEST(Device, ProfanityIsFoundInDisguise) {
    World world;
    for (const char* text : {"xxS.h-I t", "시 발"}) EXPECT_TRUE(ContainsProfanity(text)) << text;
    for (const char* text : {"", "Tester A", "용사"}) EXPECT_FALSE(ContainsProfanity(text)) << text;
}

TEST(WindowInput, PointsFromTheTopBecomePixelsFromTheBottom) {
    SDL_Event event{
        .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 30}};
    const auto press = std::get<PointerEvent>(ToInputEvent(event, 1000, 2).value());
    EXPECT_EQ(press.phase, PointerEvent::Phase::Down);
    // With a height of 1000 pixels and 2 pixels to a point, x is 10 * 2 = 20 and y is 1000 - 30 *
    // 2 = 940.
    EXPECT_EQ(press.position, Vec2(20, 940));
    event.button.button = SDL_BUTTON_RIGHT;
    EXPECT_TRUE(std::get<SecondButtonEvent>(ToInputEvent(event, 1000, 2).value()).down);
    event.button.button = SDL_BUTTON_MIDDLE;
    EXPECT_FALSE(ToInputEvent(event, 1000, 2));
}

TEST(WindowInput, TheSticksCountUpwardsBeyondTheirRest) {
    const auto moved = [](Uint8 axis, Sint16 value) {
        return ToInputEvent({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = axis, .value = value}}, 1, 1);
    };
    const auto stick = [&](Uint8 axis, Sint16 value) { return std::get<StickEvent>(moved(axis, value).value()); };
    EXPECT_FALSE(stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX).vertical);
    EXPECT_FLOAT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN).value, -1);
    EXPECT_TRUE(stick(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN).vertical);
    // SDL counts a stick's y axis downwards, so its minimum, fully up, becomes 1.
    EXPECT_FLOAT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN).value, 1);
    // 3000 of 32767 is about 0.09, which still counts as rest.
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTY, 3000).value, 0);
    EXPECT_FALSE(stick(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN).right);

    const StickEvent right = stick(SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MAX);
    EXPECT_TRUE(right.right && right.vertical);
    EXPECT_FLOAT_EQ(right.value, -1);
    EXPECT_TRUE(stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MAX).right);
    EXPECT_FALSE(stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MAX).vertical);
    // A trigger is an axis to SDL but no stick, so nothing comes out.
    EXPECT_FALSE(moved(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX));
}

TEST(WindowInput, BackspaceRepeatsAndBackDoesNot) {
    const auto repeated = [](SDL_Keycode key) {
        return ToInputEvent({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = 1, .keysym = {.sym = key}}},
                            1, 1);
    };
    EXPECT_EQ(std::get<KeyEvent>(repeated(SDLK_BACKSPACE).value()).key, Key::Backspace);
    EXPECT_EQ(std::get<KeyEvent>(repeated(SDLK_w).value()).key, Key::W);
    // Holding Escape down gives no further events, so one long press cannot go back several times.
    EXPECT_FALSE(repeated(SDLK_ESCAPE));
}

}  // namespace
}  // namespace Vorn
