#include <gtest/gtest.h>

#include "session/session_mgr.h"
#include "tests/drive/commands.h"

namespace Vorn::Drive {
namespace {

// One phone, and two servers that share the login key and nothing else.
class Servers : public testing::Test {
protected:
    // The guid that the game keeps when the script has run.
    std::string PlayOn(const Server::LocalServer& server, const std::string& script) {
        Driver driver{{.dataDir = phone.path, .appUrl = server.Url(), .seed = 1}};
        Play(driver, script);
        return SessionMgr::Instance()->Guid();
    }

    TemporaryFolder phone, homeStore, awayStore;
    Server::LocalServer home{{.dataDir = homeStore.path}};
    Server::LocalServer away{{.dataDir = awayStore.path}};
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

}  // namespace
}  // namespace Vorn::Drive
