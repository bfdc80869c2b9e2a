#include <gtest/gtest.h>

#include "server/rules/player.h"
#include "server/secrets.h"
#include "session/session_mgr.h"
#include "tests/drive/commands.h"

namespace Vorn::Drive {
namespace {

// One phone, and two servers that share the login key and nothing else.
class Servers : public testing::Test {
protected:
    // The guid that the game keeps when the script has run.
    std::string PlayOn(const Server::LocalServer& server, const std::string& script,
                       const std::string& language = "en") {
        Driver driver{{.dataDir = phone.path, .appUrl = server.Url(), .language = language, .seed = 1}};
        Play(driver, script);
        return SessionMgr::Instance()->Guid();
    }

    TemporaryFolder phone, homeStore, awayStore;
    Server::LocalServer home{{.dataDir = homeStore.path}};
    Server::LocalServer away{{.dataDir = awayStore.path}};
};

// Makes the server hand out the guid given, as a server that issues guids of another form would.
void Issue(Server::LocalServer& server, const std::string& guid) {
    server.Arrange([guid](Server::Player& player) {
        player.store.Bind(Server::Identity::Guid, Server::Fingerprint(guid), player.Uid());
    });
    server.Intercept([guid](const auto& respond) {
        BaseRes reply = respond();
        if (const auto login = reply.Response.As<LoginRes>()) login->AccountInfo->Guid = guid;
        return reply;
    });
}

// The variable for as long as this lives, and then what it was before.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        setenv(name, value, 1);
    }
    ~ScopedVariable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> before;
};

TEST_F(Servers, AGameThatGoesToAnotherAndBackFindsOnEachTheAccountItLeftThere) {
    const std::string guid = PlayOn(home, "login Ann\nwait text \"Welcome, Ann!\"");
    ASSERT_FALSE(guid.empty());
    // A new player there, who is asked for a name, under the guid that the first server issued.
    EXPECT_EQ(PlayOn(away, "login Bea\nwait text \"Welcome, Bea!\""), guid);
    // A name would be asked of a new player only.
    EXPECT_EQ(PlayOn(home, "login Cid\nwait text \"Welcome, Ann!\""), guid);
    EXPECT_EQ(PlayOn(away, "login Dan\nwait text \"Welcome, Bea!\""), guid);
}

// A server that issues UUIDs, and one of this server's older builds.
class OtherForms : public Servers, public testing::WithParamInterface<std::string> {};

TEST_P(OtherForms, AGameFromAServerWhoseGuidsHaveAnotherFormGetsOnHereAndBack) {
    const std::string guid = GetParam();
    Issue(home, guid);
    ASSERT_EQ(PlayOn(home, "login Ann\nwait text \"Welcome, Ann!\""), guid);
    EXPECT_EQ(PlayOn(away, "login Bea\nwait text \"Welcome, Bea!\""), guid);
    EXPECT_EQ(PlayOn(home, "login Cid\nwait text \"Welcome, Ann!\""), guid);
    EXPECT_EQ(PlayOn(away, "login Dan\nwait text \"Welcome, Bea!\""), guid);
}

INSTANTIATE_TEST_SUITE_P(Servers, OtherForms,
                         testing::Values("0f8e1c2a-3b4d-4e5f-8a9b-0c1d2e3f4a5b", "Xq3vT8mK2pLw9RzN4bYc7HdF6jGs1aUe"));

TEST_F(Servers, AServerOfAnotherLoginKeySaysSoAndTheGameKeepsItsAccount) {
    const std::string guid = PlayOn(home, "login Ann\nwait text \"Welcome, Ann!\"");
    TemporaryFolder elsewhereStore;
    std::optional<Server::LocalServer> elsewhere;
    {
        const ScopedVariable key("VORN_LOGIN_KEY", "elsewhere-key-16");
        elsewhere.emplace(Server::Options{.dataDir = elsewhereStore.path});
    }
    const std::pair<std::string, std::string> popups[] = {
        {"en", "This game's login key is not this server's. Start the game with the server's VORN_LOGIN_KEY."},
        {"ko", "게임의 로그인 키가 이 서버의 키와 다릅니다. 서버의 VORN_LOGIN_KEY로 게임을 시작하세요."}};
    for (const auto& [language, popup] : popups) {
        const std::string script = "wait text \"" + popup + "\"\ntap okButton\nwait scene Logo";
        EXPECT_EQ(PlayOn(*elsewhere, script, language), guid) << language;
    }
    EXPECT_EQ(PlayOn(home, "login Cid\nwait text \"Welcome, Ann!\""), guid);
}

}  // namespace
}  // namespace Vorn::Drive
