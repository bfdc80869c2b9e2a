#pragma once

#include <atomic>

#include <gmock/gmock.h>

#include "protocol/credential.h"
#include "server/local_server.h"
#include "server/rules/wallet.h"
#include "tests/server/sockets.h"
#include "tests/temporary_folder.h"

namespace Vorn::Server {

inline constexpr double HOUR = 60 * 60;
inline constexpr double DAY = 24 * HOUR;
inline constexpr int UNHARMED = 1'000'000;

std::filesystem::path ProgramFolder();
const Tables& ShippedTables();
int AmountOf(const RewardInfo& reward, ResourceType type);
// A game that can be replayed, in which two rainbow blocks were cleared, every clear in its last window.
BattleReportInfo Report(int playerTowerHp, int enemyTowerHp);

// Talks to the server as the game does, and knows only what the replies have told it.
class Client {
public:
    explicit Client(uint16_t port) : socket(port) {}

    BaseRes Send(const IRequest& request);
    // Sealed with the IV of a handshake on this connection.
    LoginReq WithCredential(std::string_view guid, std::string_view key = LoginKey());
    void LogIn(const LoginReq& request = {});

    // Throws unless the request succeeds.
    template <class Request>
    typename Request::Reply Ask(const Request& request) {
        BaseRes reply = Send(request);
        if (reply.Result->ResultCode != ResultCode::Success) {
            throw std::runtime_error(std::string(IRequest(request).Name()) + " failed: " + reply.Result->ResultMsg);
        }
        return *reply.Response.As<typename Request::Reply>();
    }

    // The reason for which the request is refused; empty when it succeeds.
    std::string Refused(const IRequest& request);

    AdventureEndRes WinStage(int stageId);
    BattleReportRes Fight(int playerTowerHp, int enemyTowerHp);

    const UserInfo& User() const { return *state.UserInfo; }

    Socket socket;
    AccountInfo account;
    Update state;
    std::set<int> keysAnswered;
};

// A server with a clock that stands still, and a new player logged in to it.
class ServerTest : public testing::Test {
protected:
    ServerTest() { client.LogIn(); }

    // Each of these also brings the client up to date.
    void Arrange(std::function<void(Player&)> edit);
    void Give(ResourceType type, int amount, int id = 0);
    void Skip(double seconds);
    void SkipTutorial();

    TemporaryFolder folder;
    std::atomic<double> now = 3000 * 7 * DAY;
    LocalServer server{{.dataDir = folder.path, .dev = true, .seed = 1, .clock = [this] { return now.load(); }}};
    Client client{server.Port()};
    const Update& state = client.state;
};

}  // namespace Vorn::Server
