/*
 * Links Apple, Facebook and game service identities to accounts and checks what follows when an
 * identity already belongs to another account. SignIn starts a sign-in and answers its prompt, and
 * Bind goes on to the link. Callbacks made by Counted add up in ends, which shows a missing end as
 * well as a doubled one. A second device name gives a second account, and signing in there as the
 * same player makes the identity a used one.
 */
#include "engine/device/services/sign_in.h"

#include "services/account_binding.h"
#include "services/apple_auth_mgr.h"
#include "services/facebook_mgr.h"
#include "services/game_service_mgr.h"
#include "tests/services/fixture.h"

namespace Vorn {
namespace {

class SignInTest : public ServicesTest {
protected:
    static int64_t Account() { return Session().AccountInfo->Uid; }

    // Choose needs an open prompt, so this suits only platforms that offer the service. Only the
    // game service's branch counts an end here.
    void SignIn(SignInKind kind, const std::string& outcome) {
        if (kind == SignInKind::Apple) AppleAuthMgr::Instance()->SignInWithApple();
        if (kind == SignInKind::Facebook) FacebookMgr::Instance()->Login();
        if (kind == SignInKind::GameService) GameServiceMgr::Instance()->Connect(true, Counted());
        Choose(outcome);
        Settle();
    }

    // The game service binds by itself when it signs in.
    void Bind(SignInKind kind, const std::string& player = "Tester A") {
        // One Bind is expected to add one end whatever the kind: for the game service Connect
        // carries the counted callback, for the others the call below does.
        SignIn(kind, player);
        if (kind == SignInKind::Apple) AccountBinding::BindApple(Counted());
        if (kind == SignInKind::Facebook) AccountBinding::BindFacebook(Counted());
        Settle();
    }

    Callback<> Counted() {
        return {owner, [this] { ++ends; }};
    }

    int ends = 0;
};

class SwitchTest : public SignInTest, public testing::WithParamInterface<SignInKind> {};

// A login carries only the first identity that is signed in, so leaving for the account of a used identity has to sign
// out those that come before it.
TEST_P(SwitchTest, AUsedIdentityLeadsToItsAccountWhateverElseIsSignedIn) {
    const SignInKind used = GetParam();
    Launch(Platform::Ios, "first");
    const int64_t first = Account();
    Bind(used);
    EXPECT_EQ(ends, 1);

    Launch(Platform::Ios, "second");
    // If both devices shared an account, the last check would hold without any switch.
    ASSERT_NE(Account(), first);
    // This account holds an Apple identity of its own, and a social login whose link never came back stays signed in.
    if (used != SignInKind::Apple) Bind(SignInKind::Apple, "Tester B");
    // SignIn without a Bind leaves Facebook signed in on the device with no link asked for, and so
    // ahead of the game service in the login.
    if (used == SignInKind::GameService) SignIn(SignInKind::Facebook, "Tester B");
    // Signs in as the default "Tester A" again, who is linked to the first account by now;
    // okButton accepts the move there.
    Bind(used);
    Press("okButton");
    Settle();
    ReachLobby();
    EXPECT_EQ(Account(), first);
}

INSTANTIATE_TEST_SUITE_P(Each, SwitchTest,
                         testing::Values(SignInKind::Apple, SignInKind::Facebook, SignInKind::GameService));

TEST_F(SignInTest, KeepingTheAccountLogsTheUsedSocialIdentityOut) {
    Launch(Platform::Desktop, "first");
    Bind(SignInKind::Facebook);
    EXPECT_TRUE(Session().IsAccountUnited());

    Launch(Platform::Desktop, "second");
    Bind(SignInKind::Facebook);
    Press("cancelButton");
    Settle();
    EXPECT_TRUE(Session().IsLoggedIn());
    // Both have to be false: the account stays unlinked, and Facebook is signed out as well.
    EXPECT_FALSE(Session().IsAccountUnited() || FacebookMgr::Instance()->IsLoggedIn());
}

TEST_F(SignInTest, EveryGameServiceAttemptEndsAndAWaitingCallbackHearsEachEnd) {
    Launch(Platform::Android);
    SignIn(SignInKind::GameService, "Cancel");
    // With false no sign-in is tried, so the callback is answered before Connect returns: one end
    // for the cancelled attempt, one for this call.
    GameServiceMgr::Instance()->Connect(false, Counted());
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(prompt);

    SignIn(SignInKind::GameService, "Tester A");
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(Session().IsAccountBinded());

    GameServiceMgr::Instance()->Disconnect();
    EXPECT_FALSE(Session().IsAccountBinded() || GameServiceMgr::Instance()->IsConnected());

    // The server refuses to bind an empty id, and that ends nothing: the subscriber waits for the next attempt.
    Session().AccountInfo->GoogleId = "game-1";
    GameServiceMgr::Instance()->Connect(true, Counted());
    // Fired by hand in place of an answer to the prompt, as the way to deliver an empty id.
    GameService::Get().onSignedIn.Fire("", "");
    Settle();
    // One request came from the sign-in of "Tester A", the other is the refused one.
    EXPECT_EQ(LogLinesWith("Send request: AccountBindReq"), 2);
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(Session().IsAccountBinded());
    // Brings no callback of its own, so the fourth end is heard by the subscriber that is still
    // waiting.
    GameServiceMgr::Instance()->Connect(false);
    EXPECT_EQ(ends, 4);
    GameService::Get().onSignInFailed.Fire();
    Settle();
    EXPECT_EQ(ends, 5) << "the call that did not try kept the waiting callback";
}

TEST_F(SignInTest, AGameServiceOfAnotherAccountEndsItsAttemptBeforeThePlayerChooses) {
    Launch(Platform::Android, "first");
    SignIn(SignInKind::GameService, "Tester A");
    Launch(Platform::Android, "second");
    // The first account's sign-in has already counted an end.
    ends = 0;

    SignIn(SignInKind::GameService, "Tester A");
    // The popup is still open at this point, so the end did not wait for the choice.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Session().IsAccountBinded());
    ASSERT_TRUE(World::Get<Scenes>().Find("cancelButton"));
    // Added only now, so that the second end can come only from the choice in the popup.
    GameServiceMgr::Instance()->OnServiceResult.Add(owner, [this] { ++ends; });
    Press("cancelButton");
    Settle();
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(Session().IsLoggedIn());
}

TEST_F(SignInTest, APlatformWithoutTheServiceAnswersAtOnce) {
    Launch(Platform::Desktop);
    AppleAuthMgr::Instance()->SignInWithApple(Counted());
    GameServiceMgr::Instance()->Connect(true, Counted());
    // Nothing settles before this check: both callbacks have to run within the calls themselves.
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(prompt || AppleAuthMgr::Instance()->IsLoggedIn());
}

}  // namespace
}  // namespace Vorn
