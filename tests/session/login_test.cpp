/*
 * Takes the game from the logo to the lobby with good, refused and damaged replies, and checks
 * what is sent, what is kept and where the player ends up. A script set with server.On bends the
 * good reply to one type of request and stays until it is replaced or set to nullptr, so later
 * steps of a test still meet it. Play works the screens. TakeRequests and TakeNames empty the
 * server's list, so each call covers what was sent since the one before.
 */
#include "engine/text/localization.h"
#include "protocol/credential.h"
#include "session/login/name_prompt.h"
#include "tests/session/fixture.h"

namespace Vorn {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::Not;
using Outcome = AccountBindRes::BindResultType;

struct LoginTest : SessionTest {
    static std::filesystem::path DataFile(const char* name) { return World::Get<Device>().dataFolder / name; }

    void AskForTermsAndName() {
        server.On<LoginReq>([](Exchange& exchange) { exchange.reply.Response.As<LoginRes>()->SendAgreeReq = true; });
        server.On<UserInfoReq>([](Exchange& exchange) { exchange.reply.Update->UserInfo->SendNameReq = true; });
    }

    // The login has to end in a popup that leads back to the logo, with the stored account and tables intact.
    template <class Req>
    void ExpectDeadEnd(const ScriptedServer::Script& script, const char* term = "CLIENT_FAILED_REQ") {
        SCOPED_TRACE(IRequest(Req{}).Name());
        // The script is in place only for this one dead end; removing it lets the next login get
        // past this request.
        server.On<Req>(script);
        ExpectLogoutPopup(term);
        server.On<Req>(nullptr);
        EXPECT_EQ(Session().Guid(), "secret-guid");
        // 10 is the id of the first unit in the scripted tables, so finding it shows that tables
        // are still loaded.
        EXPECT_TRUE(DataMgr::Instance()->GetUnitData(10));
    }
};

TEST_F(LoginTest, ANewPlayerAnswersEverythingOnceAndThenComesStraightIn) {
    AskForTermsAndName();
    // The fake services give no Apple identity, so the first tap leads nowhere and the buttons
    // have to become usable again.
    Play("wait enabled StartButton\ntap AppleButton\nwait enabled StartButton\ntap StartButton");
    Play("wait screen UI/SystemPrompt\ntap choice1\nrun 0.5");
    EXPECT_EQ(World::Get<Device>().LastOpenedUrl(), "https://terms.example");
    Play("login Ann");
    const auto first = server.TakeRequests();
    // Six requests here against three after the restart: the terms, the name and the game tables
    // are dealt with once and not asked for again.
    ASSERT_EQ(first.size(), 6);
    EXPECT_FALSE(first[0].Common);
    // A new player has no stored account to name yet.
    EXPECT_FALSE(first[1].Request.As<LoginReq>()->Guid);
    EXPECT_EQ(first[5].Request.As<NameReq>()->Name, "Ann");

    server.On<LoginReq>(nullptr);
    server.On<UserInfoReq>(nullptr);
    Play("restart\nwait scene Lobby");
    const auto second = server.TakeRequests();
    ASSERT_EQ(second.size(), 3);
    // The stored guid travels encrypted. The sixteen bytes of 1 are the Iv that the scripted
    // WarmRes hands out, so decrypting with them must give the guid back.
    EXPECT_EQ(DecryptCredential(*second[1].Request.As<LoginReq>()->Guid, LoginKey(), std::vector<uint8_t>(16, 1)).text,
              "secret-guid");
    EXPECT_THAT(log, Each(Not(HasSubstr("secret-guid"))));
}

TEST_F(LoginTest, TrimsCutsAndChecksTheName) {
    AskForTermsAndName();
    Play(R"(wait enabled StartButton
            tap StartButton
            wait screen UI/SystemPrompt
            tap choice0
            wait screen UI/InputPopup
            type "   "
            expect disabled okButton
            type shit
            expect disabled okButton
            expect screen UI/TextNotification
            key Backspace
            type "p 용사 of the north"
            tap okButton
            wait scene Lobby)");
    // Backspace turns the refused word into "shi" and typing goes on from there, to "ship 용사 of
    // the north". The tables allow 8 characters, which leaves "ship 용사" and a blank, and the blank
    // is trimmed. The limit counts characters, not bytes: the two Korean letters alone take six
    // bytes.
    EXPECT_EQ(server.TakeRequests().back().Request.As<NameReq>()->Name, "ship 용사");
}

TEST_F(LoginTest, ARefusedNameLogsEachBadWordItHolds) {
    LogIn();
    // Drops the lines of the login, so that those found below come from this one check.
    log.clear();
    EXPECT_FALSE(NamePrompt::IsNameValid("좆 시발"));
    std::vector<std::string> badWords;
    std::ranges::copy_if(log, std::back_inserter(badWords),
                         [](const std::string& line) { return line.find("Bad word") != line.npos; });
    // The lines need not follow the order of the words in the name: here the second word is logged
    // first.
    EXPECT_THAT(badWords, ElementsAre(HasSubstr("Bad word : 시발"), HasSubstr("Bad word : 좆")));
}

TEST_F(LoginTest, AnIdentityWithoutANameSendsAnEmptyOne) {
    server.On<AccountBindReq>(
        [](Exchange& exchange) { exchange.reply.Response = AccountBindRes{.BindResult = Outcome::Ok}; });
    // Each case pairs an identity of the fake services with the field of the login that carries
    // its name.
    const std::pair<std::optional<PlatformIdentity> FakeServices::*, String LoginReq::*> cases[]{
        {&FakeServices::apple, &LoginReq::AppleAuthName},
        {&FakeServices::facebook, &LoginReq::FacebookName},
        {&FakeServices::gameService, &LoginReq::GoogleName}};
    for (size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(index);
        const auto& [identity, name] = cases[index];
        Play("restart");
        // Set after the restart, because a start makes new fake services. That also clears the
        // identity of the case before.
        Platform().*identity = PlatformIdentity{"someone", ""};
        Play("login");
        // The request at 0 is the WarmReq, the login follows it.
        const Ref<LoginReq> login = server.TakeRequests().at(1).Request.As<LoginReq>();
        const String& sent = (*login).*name;
        // A nil string is empty as well, so both checks are needed to tell an empty name from
        // none.
        EXPECT_TRUE(sent.empty() && !sent.IsNil());
    }
}

TEST_F(LoginTest, EveryBadReplyEndsInAWayBack) {
    // Stores the account and the tables that each dead end below has to leave intact.
    LogIn();
    Play("restart");
    ExpectDeadEnd<WarmReq>(Fail());
    // An Iv of three bytes, where the good reply has sixteen.
    ExpectDeadEnd<WarmReq>([](Exchange& exchange) { exchange.reply.Response = WarmRes{.Iv = {1, 2, 3}}; });
    ExpectDeadEnd<LoginReq>(Fail());
    ExpectDeadEnd<LoginReq>(Fail("Blocked"));
    ExpectDeadEnd<LoginReq>(Refuse(Code::InvalidSig), "SERVER_INVALID_SIG");
    // A reply marked as a success, but without an account in it.
    ExpectDeadEnd<LoginReq>([](Exchange& exchange) { exchange.reply.Response = LoginRes{}; });
    ExpectDeadEnd<UserInfoReq>(Fail());

    server.On<LoginReq>([](Exchange& exchange) {
        // The empty guid must not replace the stored one, which ExpectDeadEnd compares each time.
        exchange.reply.Response = LoginRes{AccountInfo{.Uid = 1, .Guid = ""}};
        // Differs from the digest of the stored tables, which is what makes the game ask for new
        // ones.
        exchange.reply.Common->DataHash = "newer";
    });
    ExpectDeadEnd<GameDataReq>(Fail());
    // Empty tables in a reply marked as a success: unit 10 must still be found afterwards.
    ExpectDeadEnd<GameDataReq>([](Exchange& exchange) { exchange.reply.Response = GameDataRes{GameData{}}; });

    // A pending tutorial makes the login go on to AdventureStartReq.
    server.On<UserInfoReq>([](Exchange& exchange) { exchange.reply.Update->UserInfo->TutorialStageId = 1; });
    ExpectDeadEnd<AdventureStartReq>(Fail());
    Platform().gameService = {"player", "Ann"};
    ExpectDeadEnd<AccountBindReq>([](Exchange& exchange) { exchange.reply.Response = AccountBindRes{Outcome{9}}; });
}

TEST_F(LoginTest, ExplainsWhyItCannotConnect) {
    // With status 0 the server writes nothing at all, so the game sees a connection that ends
    // without an answer.
    server.SetPage("/app/tesk/1.0.0", {0, ""});
    ExpectLogoutPopup("CONNECTION_ERROR");

    // In turn: no address, a scheme that is not a web socket's, and a path that is not served.
    for (const std::string& address : {std::string(), server.Url("http", "/vorn"), server.Url("ws", "/elsewhere")}) {
        server.SetPage("/app/tesk/1.0.0", {200, address});
        Play("wait text " + Translate("System/SERVER_MAINTENANCE_MSG").substr(0, 20));
        ExpectLogoutPopup("APP_STATUS");
    }
    // The last unusable address is still set, so the connection fails again and the status page
    // decides the text. Its line break must not spoil the term.
    server.SetPage("/app/tesk/status", {200, "SERVER_FAULT\n"});
    Play("wait text " + Translate("System/SERVER_FAULT"));
}

TEST_F(LoginTest, SendsOneIdentityAndAsksWhatToDoWithOneThatIsTaken) {
    server.On<AccountBindReq>([](Exchange& exchange) {
        exchange.reply.Response =
            AccountBindRes{.BindResult = Outcome::UsedId, .UsedIdUserInfo = UserInfo{.Name = "Bob", .Level = 9}};
    });
    Platform().apple = {"apple-id", "Ann"};
    Platform().facebook = Platform().gameService = {"other-id", "Ann"};
    Play("wait text Bob");
    // All three identities are present, but the login names only Apple's.
    const auto login = server.TakeRequests().at(1).Request.As<LoginReq>();
    EXPECT_EQ(login->AppleAuthId, "apple-id");
    EXPECT_TRUE(login->FacebookId.IsNil() && login->GoogleId.IsNil());

    Play("tap okButton\nwait scene Logo");
    // The stored guid has to go, or the next start would log in to the account just left.
    EXPECT_TRUE(SessionFile::Load().guid.IsNil());
    Play("wait text Bob\ntap cancelButton\nwait scene Lobby");
    EXPECT_FALSE(Session().IsAccountBinded());
}

TEST_F(LoginTest, StartsThePendingTutorialAndKeepsTheNotice) {
    server.On<WarmReq>(
        [](Exchange& exchange) { exchange.reply.Response.As<WarmRes>()->Notice = R"({"English": ["Hello"]})"; });
    server.On<UserInfoReq>([](Exchange& exchange) { exchange.reply.Update->UserInfo->TutorialStageId = 1; });
    Play("login\nexpect scene Loading");
    EXPECT_TRUE(Session().battleSession.isTutorial && Session().battleSession.IsBlitz);
    // In turn: nothing, a text instead of a list, an empty list, an entry that is no text, and
    // another language only. Each leaves the former notice in place.
    for (const char* unusable :
         {"", R"({"English": "text"})", R"({"English": []})", R"({"English": [{}]})", R"({"Korean": ["x"]})"}) {
        Session().SetNotice(unusable);
        EXPECT_EQ(Session().GetNotice(), "Hello");
    }
}

TEST_F(LoginTest, AnotherAccountInheritsNothing) {
    LogIn();
    Session().UpdateSession(Update{.BoosterInfo = {BoosterInfo{.Id = 1}}});
    // Unit 6 is owned but not in the deck of 1 to 5, so it counts as in use only through this
    // unsent change.
    Session().ChangeUnit(0, 6);
    Session().Logout(false);
    server.On<LoginReq>([](Exchange& exchange) {
        exchange.reply.Response.As<LoginRes>()->AccountInfo->Uid = 2;
        exchange.reply.Update->BoosterInfo = {BoosterInfo{.Id = 2}};
    });
    Play("wait scene Logo\nlogin");
    // No DeckChangeReq, so the change was not sent for the new account, and no GameDataReq, as the
    // tables are kept across accounts.
    EXPECT_THAT(server.TakeNames(), ElementsAre("WarmReq", "LoginReq", "UserInfoReq"));
    EXPECT_FALSE(Session().GetBoosterInfo(1));
    EXPECT_TRUE(Session().GetBoosterInfo(2));
    EXPECT_FALSE(Session().IsUnitInUse(6));
}

TEST_F(LoginTest, TheUnsentDeckOfAnAccountThatWasLeftDoesNotSurviveARestart) {
    LogIn();
    Session().ChangeUnit(0, 6);
    Session().Logout(true);
    Play("restart\nlogin");
    EXPECT_THAT(server.TakeNames(), testing::Not(testing::Contains("DeckChangeReq")));
    EXPECT_FALSE(Session().IsUnitInUse(6));
}

TEST_F(LoginTest, DamagedFilesNeverStopAStart) {
    LogIn();
    // Both stored files are set to 100 bytes, so neither can be read as it was written.
    for (const char* name : {"sd.dat", "gd.dat"}) std::filesystem::resize_file(DataFile(name), 100);
    Play("restart\nlogin\nexpect scene Lobby");
    // With its stored copy unusable the game has to ask for the tables again, even though the
    // server's have not changed.
    EXPECT_THAT(server.TakeNames(), testing::Contains("GameDataReq"));
}

}  // namespace
}  // namespace Vorn
