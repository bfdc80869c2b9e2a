/*
 * Runs the Facebook flows against a simulated network whose friends and reachability the tests
 * change directly. LogIn and Run start a flow, answer its prompt if there is one and settle, so
 * the manager's lists can be read right afterwards. The network's own lists show what is left on
 * its side, and rewards what the player was given.
 */
#include "engine/device/services/simulated_social_network.h"
#include "services/facebook_mgr.h"
#include "tests/services/fixture.h"

namespace Vorn {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class SocialTest : public ServicesTest {
protected:
    static FacebookMgr& Facebook() { return *FacebookMgr::Instance(); }
    static SimulatedSocialNetwork& TheNetwork() { return static_cast<SimulatedSocialNetwork&>(SocialNetwork::Get()); }

    void SetUp() override { Launch(Platform::Desktop); }

    void LogIn(const std::string& outcome) {
        Facebook().Login();
        Choose(outcome);
        Settle();
    }

    // Takes the flow as a pointer to a member. An empty outcome stands for a flow without a
    // prompt; any other needs a prompt to be open once the flow has started.
    void Run(void (FacebookMgr::*flow)(), const std::string& outcome = "") {
        (Facebook().*flow)();
        if (!outcome.empty()) Choose(outcome);
        Settle();
    }
};

TEST_F(SocialTest, EachLoginEndsOnceAndASuccessIsRemembered) {
    std::vector<std::string> names;
    // Notes the user name at the moment of each end, so an attempt that fails shows up as an empty
    // name.
    Facebook().OnLoginCallback.Add(owner, [&] { names.push_back(Facebook().UserName); });
    for (const char* outcome : {"Cancel", "Fail", "Tester B"}) LogIn(outcome);
    Run(&FacebookMgr::FetchFriendList);
    // Already logged in, so this ends without a prompt and adds the second "Tester B"; the fetch
    // before it must add nothing.
    Facebook().Login();
    EXPECT_FALSE(prompt);
    EXPECT_THAT(names, testing::ElementsAre("", "", "Tester B", "Tester B"));
    EXPECT_EQ(LogLinesWith("simulated-token"), 0);

    Launch(Platform::Desktop);
    // No login ran since the launch, so the name has to come from what was remembered.
    EXPECT_EQ(Facebook().UserName, "Tester B");
}

TEST_F(SocialTest, TheNextUserGetsNothingOfTheFormers) {
    LogIn("Tester A");
    Run(&FacebookMgr::FetchRequestList);
    ASSERT_THAT(Facebook().RequestList(), SizeIs(6));
    Facebook().FetchInviteList();  // Its answer comes after the logout.
    // Run settles after the logout, which lets the late answer arrive and shows that it is
    // dropped.
    Run(&FacebookMgr::Logout);
    EXPECT_EQ(Facebook().UserName, "");
    EXPECT_THAT(Facebook().RequestList(), IsEmpty());
    EXPECT_THAT(Facebook().InviteList(), IsEmpty());

    LogIn("Tester B");
    // Tells a new fetch from a kept list: six entries would mean that the former user's friends
    // are still in use.
    TheNetwork().friends.resize(1);
    Run(&FacebookMgr::FetchRequestList);
    EXPECT_THAT(Facebook().RequestList(), SizeIs(1));
}

TEST_F(SocialTest, AFailedFetchOfTheFriendsIsTriedAgain) {
    LogIn("Tester A");
    int answers = 0;
    Facebook().OnRequestListCallback.Add(owner, [&] { ++answers; });
    TheNetwork().reachable = false;
    Run(&FacebookMgr::FetchRequestList);
    TheNetwork().reachable = true;
    Run(&FacebookMgr::FetchRequestList);
    // The failed fetch has to answer too, or whoever waits for the list would wait for good.
    EXPECT_EQ(answers, 2);
    EXPECT_THAT(Facebook().RequestList(), SizeIs(6));
}

TEST_F(SocialTest, AnInvitationTakesTheFirstFiftyThatArePicked) {
    LogIn("Tester A");
    TheNetwork().invitableFriends.clear();
    for (int i = 0; i < 60; ++i) TheNetwork().invitableFriends.push_back({std::to_string(i), "Name"});
    Run(&FacebookMgr::FetchInviteList);
    // With entry 0 left out 59 are picked, and the first fifty of these are the ids 1 to 50.
    Facebook().InviteList().at(0)->check = false;
    int ends = 0;
    Facebook().OnInviteCallback.Add(owner, [&] { ++ends; });

    // A cancelled invitation ends as well, but takes nobody off the list.
    Run(&FacebookMgr::Invite, "Cancel");
    EXPECT_THAT(Facebook().InviteList(), SizeIs(60));
    Run(&FacebookMgr::Invite, "Send");
    ASSERT_THAT(Facebook().InviteList(), SizeIs(10));
    // What remains is 0, which was not picked, and 51 to 59, which were over the limit: ten
    // entries.
    EXPECT_EQ(Facebook().InviteList()[0]->id + "," + Facebook().InviteList()[1]->id, "0,51");
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(rewards, SizeIs(1));
    EXPECT_GT(Session().sessionUserInfo->InviteCount, 0);
}

TEST_F(SocialTest, GiftsAreAskedForAndAccepted) {
    LogIn("Tester A");
    Run(&FacebookMgr::FetchRequestList);
    // Leaves only the entries 0 and 1 picked. Once asked, these two are gone from the next list: 6
    // - 2 = 4.
    for (size_t i = 2; i < 6; ++i) Facebook().RequestList().at(i)->check = false;
    Run(&FacebookMgr::Request, "Send");
    Run(&FacebookMgr::FetchRequestList);
    EXPECT_THAT(Facebook().RequestList(), SizeIs(4));

    serverTime += 3600;
    Run(&FacebookMgr::FetchGiftList);
    EXPECT_THAT(Facebook().GiftList(), SizeIs(2));
    EXPECT_EQ(Facebook().GetGiftCount(), 2);
    // Two gifts stand beside a single request on the network, and accepting has to clear both
    // lists.
    ASSERT_THAT(TheNetwork().incomingRequests, SizeIs(1));

    Run(&FacebookMgr::Accept);
    Run(&FacebookMgr::FetchGiftList);
    EXPECT_THAT(rewards, SizeIs(1));
    EXPECT_THAT(Facebook().GiftList(), IsEmpty());
    EXPECT_THAT(TheNetwork().incomingRequests, IsEmpty());
}

}  // namespace
}  // namespace Vorn
