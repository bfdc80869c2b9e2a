/*
 * Logs in by answering whatever is asked, one question at a time. The condition that LogIn gives
 * to WaitUntil first acts on what is showing and then asks whether the active scene is past the
 * login, so each round looks at the screen afresh.
 */
#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"
#include "tests/drive/commands.h"
#include "tests/drive/view.h"

namespace Vorn::Drive {
namespace {

bool IsPastLogin() {
    const std::string& scene = World::Get<Scenes>().ActiveName();
    return !scene.empty() && scene != "Logo" && scene != "Login";
}

bool IsShown(std::string_view screen) {
    return std::ranges::count(ShownScreens(), screen) > 0;
}

void EnterName(Driver& driver, const std::string& name) {
    driver.Tap(PointOn("inputField"));
    const auto fields = World::Get<Scenes>().FindAll<InputField>();
    if (fields.empty()) throw Failure("There is no field to type the name in. {}", DescribeView());
    const Handle<InputField> field = fields.front();
    for (size_t left = field->Text().size(); left > 0; --left) driver.Press(Key::Backspace);
    driver.Send(TextEvent{name});
    driver.Tap(PointOn("InputPopup/Plate/okButton"));
    // The popup has to be gone before this returns, or the next round would find it and enter the
    // name again.
    driver.WaitUntil(
        fmt::format("the name \"{}\" to be taken", name), [] { return !IsShown("UI/InputPopup"); }, 2);
}

void AnswerWhatIsAsked(Driver& driver, const std::string& name) {
    driver.Settle();
    // Settle may have run the very frames in which the login ended.
    if (IsPastLogin()) return;
    if (IsShown("UI/OkPopup") || IsShown("UI/OkCancelPopup"))
        throw Failure("The login was stopped. {}", DescribeView());
    if (IsShown("UI/InputPopup")) return EnterName(driver, name);
    // The curtain may still be over them.
    for (const char* button : {"choice0", "StartButton"}) {
        // FindPoint gives nothing for a covered button where PointOn would throw, so the round
        // ends without a tap and the next one tries again.
        if (const auto point = FindPoint(button)) return driver.Tap(*point);
    }
}

void LogIn(Call& call) {
    const std::string name = call.arguments.empty() ? "Player" : call.Text();
    call.driver.WaitUntil("the login to end", [&] {
        AnswerWhatIsAsked(call.driver, name);
        return IsPastLogin();
    });
}

}  // namespace

void AddLoginCommand(Commands& commands) {
    commands["login"] = LogIn;
}

}  // namespace Vorn::Drive
