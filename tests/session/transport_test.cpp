/*
 * Tests how requests travel to the scripted server and what the player sees when they fail, first
 * over the socket and then over HTTP posts. A test sets a script for a request type, sends a
 * request, lets the world run and reads the outcome from `calls`, the popup and the requests the
 * server took. Traced builds the usual request, whose handler and fallback write to `calls`, so
 * the order and absence of callbacks can be checked. Many failures end in a logout, so the loops
 * over cases log in or set up again each time.
 */
#include "engine/text/localization.h"
#include "session/net/http_mgr.h"
#include "session/net/socket_mgr.h"
#include "tests/session/fixture.h"

namespace Vorn {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct SocketTest : SessionTest {
    void SetUp() override { LogIn(); }

    // Without the fallback the request carries a null action, which leaves a refusal to be
    // explained by a popup.
    SessionRequest Traced(bool withFallback = true) {
        const auto handler = [this](const Reply<ReviewRes>& res) {
            calls.push_back(res.Failed() ? "failed" : "handled");
        };
        return MakeRequest(this, ReviewReq{}, handler,
                           withFallback ? Action([this] { calls.push_back("fallback"); }) : nullptr);
    }

    static bool IsWaiting() { return World::Get<Scenes>().Find("WaitingPopover") != nullptr; }

    std::vector<std::string> calls;
};

TEST_F(SocketTest, SendsOneAtATimeInOrderWithClaimsFirst) {
    // The completed quest in this reply makes the client claim its reward, and the claim goes
    // ahead of the ReviewReq that was already queued. RankReq is sent only from the handler of
    // KeyReq, so it joins the queue last.
    server.On<KeyReq>([](Exchange& exchange) {
        exchange.reply.Common->Ticket = 7;
        exchange.reply.Common->DataHash = "of the server";
        exchange.reply.Update->QuestInfo = {
            QuestInfo{.Seq = 3, .QuestID = 1, .Status = QuestInfo::QuestStatus::Completed}};
    });
    Session().SendReq(this, KeyReq{}, [] { Session().SendReq(RankReq{}); });
    Session().SendReq(ReviewReq{});
    EXPECT_TRUE(IsWaiting());
    Drain();
    EXPECT_FALSE(IsWaiting());

    const auto requests = server.TakeRequests();
    std::vector<std::string_view> names;
    for (const BaseReq& request : requests) names.push_back(request.Request.Name());
    ASSERT_THAT(names, ElementsAre("KeyReq", "QuestRewardReq", "ReviewReq", "RankReq"));
    // The ticket of the first reply is carried by the next request. The data hash is not taken
    // over in the same way: the client goes on sending the one of its own tables.
    EXPECT_EQ(requests[1].Common->Ticket, 7);
    EXPECT_EQ(requests[1].Common->DataHash, DataMgr::Instance()->DataHash());
    EXPECT_THAT(server.LastHead(), HasSubstr("User-Agent: Virtual,Linux\r\n"));
}

TEST_F(SocketTest, MergesTheReplyOfASenderThatHasGone) {
    server.On<ReviewReq>([](Exchange& exchange) { exchange.reply.Update->UserInfo = UserInfo{.Cash = 9}; });
    Session().SendReq(Traced());
    // The sender's work ends while the request is under way. Neither its handler nor its fallback
    // may run after that, but the update in the reply belongs to the session and is still merged.
    EndWork();
    Drain();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_TRUE(Session().HasCash(9));
}

TEST_F(SocketTest, ExplainsEachRefusalAndLogsOut) {
    // Code 99 stands for one the client does not know and is treated as a fault. Retry is too: the
    // socket does not resend, unlike the posts tested further down.
    const std::pair<Code, const char*> CASES[]{{Code::InvalidReq, "SERVER_INVALID_REQ"},
                                               {Code::InvalidTicket, "SERVER_INVALID_REQ"},
                                               {Code::InvalidSig, "SERVER_INVALID_SIG"},
                                               {Code::InvalidData, "SERVER_INVALID_DATA"},
                                               {Code::InvalidSession, "SERVER_INVALID_SESSION"},
                                               {Code::Retry, "SERVER_FAULT"},
                                               {Code::Fault, "SERVER_FAULT"},
                                               {Code{99}, "SERVER_FAULT"}};
    for (const auto& [code, term] : CASES) {
        server.On<ReviewReq>(Refuse(code));
        // No fallback here, since a fallback would take the place of the popup this test looks
        // for.
        Session().SendReq(Traced(false));
        ExpectLogoutPopup(term);
        LogIn();
    }
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(SocketTest, RunsTheFallbackOfARefusalInPlaceOfAPopup) {
    server.On<ReviewReq>(Refuse(Code::InvalidSession));
    Session().SendReq(Traced());
    Drain();
    EXPECT_THAT(calls, ElementsAre("fallback"));
    EXPECT_EQ(PopupTitle(), "");
    // The fallback replaces only the popup; the session is still logged out and the battle
    // stopped.
    EXPECT_FALSE(Session().IsLoggedIn());
    EXPECT_EQ(Battle().stops, 1);
}

TEST_F(SocketTest, ShowsAResultsMessageAfterTheHandlerAndFallsBackOnlyOnAFailure) {
    server.On<ReviewReq>(Fail("No luck"));
    Session().SendReq(Traced());
    Play("wait text No luck");
    // The handler has run by the time the message shows, but the fallback is held back until the
    // popup is closed.
    EXPECT_THAT(calls, ElementsAre("failed"));
    Play("tap okButton\nwait gone UI/OkPopup");

    server.On<ReviewReq>([](Exchange& exchange) {
        exchange.reply.Result = Result{ResultCode::Success, "News", "All well"};
    });
    Session().SendReq(Traced());
    Play("wait text All well\nexpect text News\ntap okButton");
    // The successful reply also shows its message, yet adds only "handled": a message alone does
    // not call for the fallback.
    EXPECT_THAT(calls, ElementsAre("failed", "fallback", "handled"));
}

TEST_F(SocketTest, LogsOutOverAReplyItCannotUse) {
    // The first case replaces the whole exchange, so the noise goes out with no proper reply
    // behind it. The others lack the common part, everything but the common part, or the response,
    // and the last closes the connection instead of answering.
    const std::pair<ScriptedServer::Script, const char*> CASES[]{
        {[](Exchange& exchange) { exchange = {.before = {"\xc1 noise"}, .silent = true}; }, "SERVER_INVALID_RES"},
        {[](Exchange& exchange) { exchange.reply.Common = nullptr; }, "SERVER_INVALID_RES"},
        {[](Exchange& exchange) { exchange.reply = {.Common = exchange.reply.Common}; }, "SERVER_INVALID_RES"},
        {[](Exchange& exchange) { exchange.reply.Response = {}; }, "CLIENT_MSG"},
        {[](Exchange& exchange) { exchange.hangUp = true; }, "SERVER_INVALID_SESSION"}};
    for (const auto& [script, term] : CASES) {
        server.On<ReviewReq>(script);
        Session().SendReq(Traced());
        ExpectLogoutPopup(term);
        EXPECT_FALSE(IsWaiting());
        LogIn();
    }
    // These requests do have a fallback, but it must not run: it answers a refusal or a failed
    // result, not a reply that cannot be used or a lost connection.
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(SocketTest, ShowsTheResultOfAnEmptyResponseAsItComesAndLogsOut) {
    server.On<ReviewReq>([](Exchange& exchange) {
        exchange.reply.Response = {};
        exchange.reply.Result = Result{ResultCode::Failure, "", ""};
    });
    Session().SendReq(Traced());
    // The result is shown even though its title and message are empty; the popup about the failed
    // request comes only after it.
    Play("wait screen UI/OkPopup");
    EXPECT_EQ(PopupMessage(), "");
    ExpectLogoutPopup("CLIENT_FAILED_REQ");
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(SocketTest, PassesOverPushedMismatchedAndUnaskedReplies) {
    // The chat message and the KeyRes do not answer a ReviewReq and are passed over. The good copy
    // sent third is the answer, so the reply that follows the `before` list finds no request
    // waiting and is dropped.
    server.On<ReviewReq>([](Exchange& exchange) {
        BaseRes chat = exchange.reply, other = exchange.reply;
        chat.Message = ChatMsg{"Ann", "hi"};
        other.Response = KeyRes{};
        exchange.before = {ScriptedServer::Bytes(chat), ScriptedServer::Bytes(other),
                           ScriptedServer::Bytes(exchange.reply)};
    });
    Session().SendReq(Traced());
    RunFreelyUntil([this] { return log.back() == "Dropped a reply to no request."; });
    EXPECT_THAT(calls, ElementsAre("handled"));
    EXPECT_THAT(log, Contains("Chat Message = Name: Ann, Chat: hi."));

    // The counter has not gone below zero.
    Session().SendReq(KeyReq{});
    EXPECT_TRUE(IsWaiting());
    Drain();
    EXPECT_FALSE(IsWaiting());
}

// However fast the driver runs and however late the answer comes, the game's clock stands while it waits.
TEST_F(SocketTest, TheDriverHoldsTheClockPastRepliesThatArePassedOver) {
    // The KeyRes goes out first and the real answer only after the client's next ping. If the
    // driver took the KeyRes for the answer, it would let frames run on through that wait and the
    // count would exceed 2.
    server.On<ReviewReq>([](Exchange& exchange) {
        BaseRes other = exchange.reply;
        other.Response = KeyRes{};
        exchange.before = {ScriptedServer::Bytes(other)};
        exchange.late = true;
    });
    Session().SendReq(Traced());
    int frames = 0;
    driver.afterFrame = [&] { ++frames; };
    driver.WaitUntil("the answer", [this] { return !calls.empty(); });
    EXPECT_THAT(calls, ElementsAre("handled"));
    EXPECT_LE(frames, 2) << "one frame for the reply that is passed over, and one for the answer";
}

TEST_F(SocketTest, GivesUpOnAServerThatOnlyAnswersPings) {
    server.On<ReviewReq>([](Exchange& exchange) { exchange.silent = true; });
    Session().SendReq(Traced());
    // The limit lies between 59 and 61 seconds without a reply, and answered pings must not extend
    // it.
    World::Current().Run(59);
    EXPECT_EQ(PopupTitle(), "");
    World::Current().Run(2);
    ExpectLogoutPopup("SERVER_INVALID_SESSION");
}

TEST_F(SocketTest, LogsOutWithoutAPopupAndStartsCleanly) {
    Session().Logout(false);
    // Sent after the logout, so it must be dropped: the first request to reach the server is the
    // WarmReq of the new login, and neither callback runs.
    Session().SendReq(Traced());
    EXPECT_THAT(Session().UnitInfoList, IsEmpty());
    Play("wait scene Logo\nlogin");
    const auto requests = server.TakeRequests();
    EXPECT_EQ(requests.at(0).Request.Name(), "WarmReq");
    EXPECT_EQ(requests.at(0).Common->Signature, "signed");
    EXPECT_THAT(calls, IsEmpty());
}

// The scripted server takes one connection at a time, so these have no socket open.
struct HttpTest : SocketTest {
    // Takes the place of the login in SocketTest and does not call it. The lobby and an empty
    // Common are set up by hand instead.
    void SetUp() override {
        World::Get<Scenes>().Load("Lobby");
        driver.Step();
        Session().UpdateSession(Ref(Common{}));
        HttpMgr::Instance()->SetUrl(server.Url("ws", "/vorn"));
    }

    // Hands the request straight to HttpMgr, past the session's queue, so the common part has to
    // be filled in here.
    void Post() {
        SessionRequest request = Traced();
        request.baseReq.Common = Session().CreateRequest().Common;
        HttpMgr::Instance()->Send(std::move(request), false);
        Drain();
    }

    // Takes the requests from the server, so each call reports only the posts since the call
    // before.
    std::vector<bool> RetryFlags() {
        std::vector<bool> flags;
        for (const BaseReq& request : server.TakeRequests()) flags.push_back(request.Common->Retry);
        return flags;
    }
};

TEST_F(HttpTest, ReturnsTheCookieAndResendsThreeTimes) {
    // The count is kept from one request to the next: 3, 2 and 1 ask for a retry and 0 lets the
    // fourth try through. It is then at -1 and no longer meets 0, so the second Post uses up its
    // first try and three resends and ends in the popup.
    server.On<ReviewReq>([left = 3](Exchange& exchange) mutable {
        exchange.httpHeaders = "Set-Cookie: id=5\r\n";
        if (left-- != 0) exchange.reply.Common->Code = Code::Retry;
    });
    Post();
    EXPECT_THAT(calls, ElementsAre("handled"));
    EXPECT_THAT(RetryFlags(), ElementsAre(false, true, true, true));
    EXPECT_THAT(server.LastHead(), HasSubstr("Cookie: id=5\r\n"));
    EXPECT_THAT(server.LastHead(), HasSubstr("Content-Type: application/x-java-serialized-object\r\n"));

    Post();
    EXPECT_EQ(RetryFlags().size(), 4);
    EXPECT_FALSE(HttpMgr::Instance()->IsProcessing());
    ExpectLogoutPopup("CONNECTION_UNSTABLE");
}

TEST_F(HttpTest, OffersToResendAfterALostConnection) {
    // `std::exchange` yields true once, so only the first connection is cut and the resend is
    // answered.
    server.On<ReviewReq>([first = true](Exchange& exchange) mutable { exchange.hangUp = std::exchange(first, false); });
    Post();
    EXPECT_EQ(PopupTitle(), Translate("System/CONNECTION_ERROR"));
    // The request is still held while the popup is open; the tap on OK sends it again, marked as a
    // retry.
    EXPECT_TRUE(HttpMgr::Instance()->IsProcessing());
    Play("tap okButton\nrun 0.3");
    EXPECT_THAT(calls, ElementsAre("handled"));
    EXPECT_THAT(RetryFlags(), ElementsAre(false, true));
}

TEST_F(HttpTest, LogsOutOverAStatusAVersionOrACode) {
    // An invalid ticket is reported as a plain fault here, while over the socket it counts as an
    // invalid request. The version case comes last, and the address opened is checked after the
    // loop.
    const std::pair<ScriptedServer::Script, const char*> CASES[]{
        {[](Exchange& exchange) { exchange.httpStatus = 503; }, "SERVER_MAINTENANCE"},
        {[](Exchange& exchange) { exchange.httpStatus = 500; }, "SERVER_FAULT"},
        {Refuse(Code::InvalidTicket), "SERVER_FAULT"},
        {[](Exchange& exchange) { exchange.reply.Common->Version = {"2.0.0"}; }, "CLIENT_INVALID_VER"}};
    for (const auto& [script, term] : CASES) {
        // The case before ended in a logout, so the lobby, the common part and the address are set
        // up afresh.
        SetUp();
        server.On<ReviewReq>(script);
        Post();
        ExpectLogoutPopup(term);
    }
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(World::Get<Device>().LastOpenedUrl(), DataMgr::Instance()->GetAppUpdateURL());
}

}  // namespace
}  // namespace Vorn
