/*
 * Sets up the world in which the session tests run and gives them their common steps and checks.
 * The driver is handed Start to begin the game, and Play feeds it the scripts that work the
 * screens. Refuse and Fail build scripts that turn the server's good reply into a bad one.
 */
#include "tests/session/fixture.h"

#include "engine/ui/popup.h"
#include "frame/app.h"
#include "frame/ui/frame_layouts.h"
#include "session/session_scenes.h"
#include "tests/drive/commands.h"

namespace Vorn {

void SessionTest::Start() {
    World::Get<BuildSettings>().appUrl = server.Url();
    World::Get<Logger>().sink = [this](LogLevel, std::string_view line) { log.emplace_back(line); };
    // Two separate objects of one class: identities set through Platform() are not seen through
    // Battle(), nor are the stops counted there. Each start makes new ones.
    World::Provide<PlatformServices>(std::make_unique<FakeServices>());
    World::Provide<BattleServices>(std::make_unique<FakeServices>());
    RegisterFrame();
    RegisterSession();
    for (const char* scene : {"Lobby", "Loading"}) World::Get<Scenes>().Register(scene, [](Object&) {});
    App::OnBeforeSceneLoadRuntimeMethod();
    Session().Knock();
    World::Get<Scenes>().Load("Logo");
}

void SessionTest::Play(const std::string& script) {
    Drive::Play(driver, script);
}

void SessionTest::LogIn() {
    Play("login\nrun 0.5");
    server.TakeRequests();
}

void SessionTest::RunFreelyUntil(const std::function<bool()>& condition) {
    // The deadline is in real time, while a step moves the game by a millionth of a second: a
    // million steps are one second of play.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{20};
    // Short frames, so that no timeout of the game's can pass while the other thread is merely slow.
    while (!condition() && std::chrono::steady_clock::now() < deadline) World::Current().Step(1e-6f);
    // On failure this leaves only this function; the calling test goes on.
    ASSERT_TRUE(condition());
}

// The pointer to a member lets one walk serve titles and messages. Without a visible OK popup the
// result is empty.
std::string SessionTest::PopupTexts(Handle<Label> Popup::*label) {
    std::string texts;
    for (Screen* screen : World::Get<Screens>().Displayed()) {
        const auto* popup = dynamic_cast<Popup*>(screen);
        if (popup && popup->IsVisible() && popup->TemplateName() == "UI/OkPopup") texts += (popup->*label)->Text();
    }
    return texts;
}

void SessionTest::ExpectLogoutPopup(std::string_view term) {
    Play("wait screen UI/OkPopup");
    EXPECT_EQ(PopupTitle(), Translate(fmt::format("System/{}", term)));
    // The tap must lead back to the logo, and the popup must not come up again there.
    Play("tap okButton\nwait scene Logo\nrun 0.5");
    EXPECT_EQ(PopupTitle(), "");
}

ScriptedServer::Script SessionTest::Refuse(Code code) {
    // Only the code changes; the result still says success, so the game has to look at both.
    return [code](Exchange& exchange) { exchange.reply.Common->Code = code; };
}

ScriptedServer::Script SessionTest::Fail(const char* message) {
    return [message](Exchange& exchange) {
        exchange.reply.Result = Result{ResultCode::Failure, "", message};
        // A failed reply carries no update, so nothing in it could change the session.
        exchange.reply.Update = nullptr;
    };
}

}  // namespace Vorn
