#pragma once

#include <atomic>

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "server/local_server.h"
#include "session/session_mgr.h"
#include "tests/temporary_folder.h"

namespace Vorn {

// The real session and managers against a local server, with an empty lobby in place of the game's.
class ServicesTest : public testing::Test {
protected:
    ServicesTest();
    void TearDown() override { Kill(); }

    // Starts a client on the named device, in place of the one that runs, and takes it into the lobby.
    void Launch(Platform platform, const std::string& deviceName = "phone");
    void Kill();
    void ReachLobby();

    void Step();
    // Lets the pending exchanges and animations finish.
    void Settle();
    // Answers the prompt of a simulated service.
    void Choose(const std::string& button);
    // Presses a button of the open popup.
    void Press(const char* button);

    static SessionMgr& Session() { return *SessionMgr::Instance(); }
    int LogLinesWith(std::string_view text) const;

    TemporaryFolder folder;
    std::atomic<double> serverTime = 1.8e9;
    Server::LocalServer server;
    Lifetime owner;
    std::vector<std::string> log;
    std::vector<Ref<RewardInfo>> rewards;  // Those handed to the lobby.
    std::optional<World> world;
    std::optional<SystemPrompt> prompt;

private:
    void StandInForScreens();
};

}  // namespace Vorn
