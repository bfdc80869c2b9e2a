/*
 * Runs requests over a Loopback server on the same machine, whose script plays the other side.
 * Send reports to callbacks tied to an owner and needs Settle to deliver them, while Perform
 * returns the response directly.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>

#include "engine/net/network.h"
#include "engine/net/web_picture.h"
#include "tests/engine/net/loopback.h"

namespace Vorn {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

void Answer(Peer peer, std::string_view status, std::string_view body, std::string_view headers = "") {
    peer.Write(fmt::format("HTTP/1.1 {}\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", status, headers,
                           body.size(), body));
}

struct HttpTest : testing::Test {
    void Settle() {
        // Once the answers are in, a step of zero length delivers them to the callbacks without
        // moving time on.
        ASSERT_TRUE(World::Get<Network>().AwaitAnswers(20s));
        world.Step(0);
    }

    World world;
    Lifetime owner;
};

TEST_F(HttpTest, APostIsAnsweredInTheNextFrame) {
    Loopback server([](Peer peer) {
        const std::string head = peer.ReadHead();
        // Echoes the request head and three body bytes, so the test can read in the response what
        // was sent.
        Answer(peer, "200 OK", head + peer.Read(3), "set-cookie:  first \r\nSet-Cookie: second\r\n");
    });
    std::optional<HttpResponse> response;
    float progress = 0;
    // The Bad header holds a line break that would start a header of its own, so it must be left
    // out. The body holds a zero byte that must not end it.
    Http::Send(
        {server.Url("http", "/handler"), {{"User-Agent", "Phone,Linux"}, {"Bad", "x\r\nInjected: 1"}}, {{'a', 0, 'b'}}},
        {owner, [&](const HttpResponse& each) { response = each; }}, {owner, [&](float each) { progress = each; }});
    Settle();

    ASSERT_TRUE(response && response->IsSuccess());
    EXPECT_THAT(response->Text(), testing::StartsWith("POST /handler "));
    EXPECT_THAT(response->Text(), HasSubstr("User-Agent: Phone,Linux\r\n"));
    EXPECT_THAT(response->Text(), testing::Not(HasSubstr("Injected")));
    EXPECT_TRUE(response->Text().ends_with(std::string_view("a\0b", 3)));
    // Names match in either case, blanks around the value are trimmed, and the first of two wins.
    EXPECT_EQ(response->Header("SET-COOKIE"), "first");
    EXPECT_EQ(progress, 1);
}

TEST_F(HttpTest, ARefusalIsToldApartFromNoAnswer) {
    // No branch matches /cut, so its connection closes without an answer.
    Loopback server([](Peer peer) {
        const std::string head = peer.ReadHead();
        if (head.starts_with("GET /missing")) Answer(peer, "404 Not Found", "");
        if (head.starts_with("GET /silent")) peer.WaitUntilLeft();
        if (head.starts_with("GET /escape")) Answer(peer, "302 Found", "", "Location: file:///etc/passwd\r\n");
    });
    const HttpResponse missing = Http::Perform({server.Url("http", "/missing")});
    EXPECT_FALSE(missing.IsSuccess() || missing.IsNetworkError());
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.message, "Not Found");

    EXPECT_EQ(Http::Perform({.url = server.Url("http", "/silent"), .timeout = 20ms}).state, HttpState::TimedOut);
    for (const std::string& url : {server.Url("http", "/cut"), server.Url("http", "/escape"),
                                   std::string{"file:///etc/passwd"}, std::string{}}) {
        EXPECT_EQ(Http::Perform({url}).state, HttpState::Error) << url;
    }
}

TEST_F(HttpTest, ARequestEndsWithItsOwner) {
    Loopback server([](Peer peer) { peer.WaitUntilLeft(); });
    Http::Send({server.Url("http")}, {owner, [](const HttpResponse&) { ADD_FAILURE(); }});
    // The server never answers, so the request is still open after this wait. Ending the owner
    // must abandon it, or Settle would fail after 20 seconds.
    EXPECT_FALSE(World::Get<Network>().AwaitAnswers(20ms));
    owner.EndWork();
    Settle();
}

TEST_F(HttpTest, ADamagedOrLocalPictureGivesNull) {
    Loopback server([](Peer peer) {
        peer.ReadHead();
        // A PNG signature with no image after it, sent with a successful status.
        Answer(peer, "200 OK", "\x89PNG\r\n\x1a\n and no more");
    });
    std::vector<Sprite> sprites;
    for (const std::string& url : {server.Url("http"), std::string{"file:///etc/passwd"}}) {
        DownloadSprite(owner, url, [&](Sprite sprite) { sprites.push_back(sprite); });
    }
    Settle();
    EXPECT_THAT(sprites, testing::ElementsAre(nullptr, nullptr));
}

}  // namespace
}  // namespace Vorn
