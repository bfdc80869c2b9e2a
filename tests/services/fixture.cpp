/*
 * Runs a client's world frame by frame against a local server that outlives it, so a test can kill
 * the client and launch it again. Launch builds the world, registers its scenes and steps it until
 * the session is logged in and the lobby is active. Prompts are caught in one slot, which
 * ReachLobby or Choose empties by answering.
 */
#include "tests/services/fixture.h"

#include "engine/net/network.h"
#include "engine/ui/controls.h"
#include "frame/app.h"
#include "frame/game_mgr.h"
#include "frame/gui_mgr.h"
#include "frame/ui/frame_layouts.h"
#include "server/rules/player.h"
#include "services/facebook_mgr.h"
#include "services/game_service_mgr.h"
#include "services/iap_mgr.h"
#include "services/push_mgr.h"
#include "services/services.h"
#include "session/login/title_scenes.h"
#include "session/session_scenes.h"
#include "tests/found.h"

namespace Vorn {

ServicesTest::ServicesTest()
    : server({.dataDir = folder.path / "server", .seed = 1, .clock = [this] { return serverTime.load(); }}) {
    server.Arrange([](Server::Player& player) {
        player.User().TutorialStageId = 0;
        player.User().SendNameReq = false;
    });
}

void ServicesTest::Launch(Platform platform, const std::string& deviceName) {
    // The old world has to go before a new one is made. The log and the rewards are kept, so they
    // add up over several launches.
    Kill();
    world.emplace();
    World::Get<Device>().platform = platform;
    World::Get<Device>().dataFolder = folder.path / deviceName;
    World::Get<Logger>().sink = [this](LogLevel, std::string_view line) { log.emplace_back(line); };
    World::Get<BuildSettings>().appUrl = server.Url();
    World::Get<StartUp>() = {
        {Knock<GameServiceMgr>, Knock<FacebookMgr>, Knock<PushMgr>, Knock<DataMgr>, Knock<SessionMgr>},
        {{"Logo", Knock<Logo>}, {"Login", Knock<Login>}, {"Lobby", [] { IapMgr::Instance()->Initialize(); }}}};
    RegisterFrame();
    RegisterSession();
    RegisterServices();
    // Comes after the registrations, so that the empty lobby takes the place of the real one, and
    // before the first scene loads.
    StandInForScreens();
    App::OnBeforeSceneLoadRuntimeMethod();
    World::Get<Scenes>().Load("Logo");
    ReachLobby();
}

void ServicesTest::StandInForScreens() {
    World::Get<Scenes>().Register("Lobby", [](Object&) {});
    World::Get<ServiceRewards>().onReceived.Add(owner,
                                                [this](const Ref<RewardInfo>& reward) { rewards.push_back(reward); });
    World::Get<Device>().onPrompt.Clear();
    World::Get<Device>().onPrompt.Add(owner, [this](const SystemPrompt& shown) { prompt = shown; });
}

void ServicesTest::Kill() {
    if (!world) return;
    // The faults are kept in the world, so they are read before it is destroyed.
    EXPECT_THAT(World::Get<Logger>().faults, testing::IsEmpty());
    prompt.reset();
    world.reset();
}

void ServicesTest::ReachLobby() {
    // At 0.1 seconds a step, the client has 30 seconds of its own time to arrive.
    for (int frame = 0; frame < 300 && !(Session().IsLoggedIn() && LobbyTopics::IsLobbyActive()); ++frame) {
        Step();
        if (GuiMgr::IsShown("StartPanel")) Press("StartButton");
        if (prompt) std::exchange(prompt, {})->onChosen(0);  // The terms of service.
    }
    ASSERT_TRUE(Session().IsLoggedIn() && LobbyTopics::IsLobbyActive()) << testing::PrintToString(log);
    Settle();
}

void ServicesTest::Step() {
    // Waits in real time for answers under way, so that the frame below finds them. On failure
    // this leaves only Step, and the caller goes on.
    ASSERT_TRUE(World::Get<Network>().AwaitAnswers(std::chrono::seconds{20}));
    world->Step(0.1f);
}

void ServicesTest::Settle() {
    for (int frame = 0; frame < 10; ++frame) Step();
}

void ServicesTest::Choose(const std::string& button) {
    ASSERT_TRUE(prompt) << "nothing asks for " << button;
    // The slot is emptied before the answer is given, so a prompt that the answer raises is not
    // lost.
    const SystemPrompt shown = *std::exchange(prompt, {});
    EXPECT_THAT(shown.title, testing::StartsWith("Simulated"));
    const auto chosen = std::ranges::find(shown.buttons, button);
    ASSERT_NE(chosen, shown.buttons.end()) << button;
    // The answer is the button's position, counted from 0.
    shown.onChosen(static_cast<int>(chosen - shown.buttons.begin()));
}

void ServicesTest::Press(const char* button) {
    const Object* object = World::Get<Scenes>().Find(button);
    ASSERT_TRUE(object) << button;
    Found(object->Get<Button>(), "its button").Click();
}

int ServicesTest::LogLinesWith(std::string_view text) const {
    // Counts lines, so a line that holds the text twice counts once.
    return static_cast<int>(
        std::ranges::count_if(log, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace Vorn
