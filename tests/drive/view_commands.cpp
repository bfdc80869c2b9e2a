/*
 * Registers the commands that read the screen or test it: look, wait, expect and shot. ConditionOf
 * turns the words of a line into a predicate that wait and expect share. Wait hands it to the
 * driver's WaitUntil, while expect settles the driver and tests it once. An unmet expectation
 * leaves as a thrown Failure, and look writes what it finds into the call's JSON answer.
 */
#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "engine/ui/screen.h"
#include "tests/drive/commands.h"
#include "tests/drive/view.h"

namespace Vorn::Drive {
namespace {

using Json = nlohmann::ordered_json;

Json PixelRect(const Object& object) {
    const Rect rect = object.WorldRect();
    // World rectangles have y growing upwards, while the answer counts from the top. On a screen
    // 1000 high, a rectangle from 900 to 960 gets a top of 40.
    const float top = World::Get<Device>().screenSize.y - rect.Max().y;
    return {RoundToInt(rect.x), RoundToInt(top), RoundToInt(rect.width), RoundToInt(rect.height)};
}

std::string TextOn(const Object& control, const std::vector<ShownText>& texts) {
    std::string joined;
    for (const ShownText& shown : texts) {
        if (shown.object->IsWithin(control)) joined += (joined.empty() ? "" : " ") + shown.text;
    }
    return joined;
}

void Look(Call& call) {
    const auto texts = ShownTexts();
    Json& answer = call.answer;
    answer["scene"] = World::Get<Scenes>().ActiveName();
    answer["screens"] = ShownScreens();
    answer["controls"] = Json::array();
    for (const auto& [object, point, enabled] : ReachableControls()) {
        answer["controls"].push_back({{"path", PathOf(*object)},
                                      {"rect", PixelRect(*object)},
                                      {"enabled", enabled},
                                      {"text", TextOn(*object, texts)}});
    }
    answer["texts"] = Json::array();
    for (const auto& [object, text, overflows] : texts) {
        answer["texts"].push_back(
            {{"path", PathOf(*object)}, {"rect", PixelRect(*object)}, {"text", text}, {"overflows", overflows}});
    }
    answer["missing"] = World::Get<Resources>().Missing();
}

bool ShowsScreen(const std::string& name) {
    return std::ranges::any_of(ShownScreens(), [&](const std::string& shown) { return EndsInPath(shown, name); });
}

bool ScreenHasArrived(const std::string& name) {
    // A screen that is shown but still animating has not arrived. The arguments are swapped
    // against ShowsScreen: here the requested name is the path and the screen's own name the tail,
    // so a longer path still finds the screen.
    return ShowsScreen(name) && std::ranges::none_of(World::Get<Screens>().Displayed(), [&](const Screen* screen) {
               return EndsInPath(name, screen->Name()) && screen->IsAnimating();
           });
}

bool ShowsText(const std::string& text) {
    return std::ranges::any_of(ShownTexts(),
                               [&](const ShownText& shown) { return shown.text.find(text) != text.npos; });
}

// The predicates hold their own copy of the name, so they may outlive the call. An unknown kind
// throws here, before any waiting starts.
std::function<bool()> ConditionOf(const Call& call) {
    const std::string& kind = call.Word(0);
    // Answered before the name is read, since quit takes no argument.
    if (kind == "quit") return [] { return World::Get<Device>().IsQuitRequested(); };

    const std::string name = call.Text(1);
    if (kind == "scene") return [=] { return World::Get<Scenes>().ActiveName() == name; };
    if (kind == "screen") return [=] { return ScreenHasArrived(name); };
    // Tests ShowsScreen rather than ScreenHasArrived, so a screen that is shown but still
    // animating has neither arrived nor gone.
    if (kind == "gone") return [=] { return !ShowsScreen(name); };
    if (kind == "text") return [=] { return ShowsText(name); };
    if (kind == "no-text") return [=] { return !ShowsText(name); };
    if (kind == "enabled") return [=] { return HasControl(name, true); };
    if (kind == "disabled") return [=] { return HasControl(name, false); };
    throw Failure("There is no condition \"{}\"", kind);
}

void ExpectClean() {
    std::vector<std::string> flaws;
    for (const ShownText& shown : ShownTexts()) {
        if (shown.overflows) flaws.push_back(fmt::format("\"{}\" overflows {}", shown.text, PathOf(*shown.object)));
    }
    for (const std::string& name : World::Get<Resources>().Missing()) flaws.push_back(name + " is missing");
    if (!flaws.empty()) throw Failure("{}", fmt::join(flaws, "; "));
}

void Expect(Call& call) {
    call.driver.Settle();
    // ConditionOf does not know clean, so it must be handled first; "wait clean" therefore throws.
    if (call.Word(0) == "clean") return ExpectClean();
    if (!ConditionOf(call)()) throw Failure("Expected {}. {}", call.Text(), DescribeView());
}

}  // namespace

void AddViewCommands(Commands& commands) {
    commands["look"] = Look;
    commands["wait"] = [](Call& call) { call.driver.WaitUntil(call.Text(), ConditionOf(call)); };
    commands["expect"] = Expect;
    commands["shot"] = [](Call& call) { call.driver.Shot(call.Text()); };
}

}  // namespace Vorn::Drive
