/*
 * Runs a WebSocket against a scripted server on the loopback and compares what its owner hears, in
 * order, with a list. Connect writes the four kinds of event into one vector, so their order among
 * each other is tested too. Settle suits a test that expects an answer, RunUntil one that waits
 * for events the server sends unasked. The server's script runs while the test steps the world, so
 * the two meet only through the connection and, in one test, an atomic flag.
 */
#include "engine/net/web_socket.h"

#include <atomic>

#include <gmock/gmock.h>

#include "engine/net/network.h"
#include "tests/engine/net/web_socket_peer.h"

namespace Vorn {
namespace {

using namespace std::chrono_literals;
using namespace WebSocketPeer;
using testing::ElementsAre;

// Answers the opening request, and returns it.
std::string Accept(Peer peer) {
    const std::string head = peer.ReadHead();
    AnswerHandshake(peer, head);
    return head;
}

// Echoes messages and pings until the client closes or that many pings have been answered.
void Echo(Peer peer, int pings = INT_MAX) {
    // The count is tested before the read, so after the last allowed ping no further frame is
    // taken from the connection. A close is echoed before the loop ends.
    for (std::optional<Frame> frame; pings > 0 && (frame = ReadFrame(peer));) {
        WriteFrame(peer, frame->opcode == PING ? PONG : frame->opcode, frame->payload);
        if (frame->opcode == PING) --pings;
        if (frame->opcode == CLOSE) return;
    }
}

struct WebSocketTest : testing::Test {
    // May be called repeatedly in a test: the list starts afresh, and the socket before is
    // destroyed once the new one exists. Nothing listens for text messages, so they leave no
    // entry.
    void Connect(WebSocketOptions options) {
        events.clear();
        socket = std::make_unique<WebSocket>(std::move(options));
        socket->onOpen.Add(owner, [this] { events.emplace_back("open"); });
        socket->onBinary.Add(owner, [this](auto bytes) { events.emplace_back(bytes.begin(), bytes.end()); });
        socket->onClosed.Add(owner, [this] { events.emplace_back("closed"); });
        socket->onError.Add(owner, [this](const std::string&) { events.emplace_back("error"); });
    }

    // Waits in real time for the network, then takes a step of no length in which the handlers
    // run. A failed assertion leaves only this helper, not the test that called it.
    void Settle() {
        ASSERT_TRUE(World::Get<Network>().AwaitAnswers(20s));
        world.Step(0);
    }

    // Gives up silently after 20 seconds, so the expectation after it has to report the failure.
    void RunUntil(const std::function<bool()>& holds) {
        const Deadline deadline = std::chrono::steady_clock::now() + 20s;
        for (; !holds() && std::chrono::steady_clock::now() < deadline; std::this_thread::yield()) world.Step(0);
    }

    // Destroyed from the bottom up, so the socket goes before its server, and the world outlasts
    // both.
    World world;
    Lifetime owner;
    std::optional<Loopback> server;
    std::unique_ptr<WebSocket> socket;
    std::vector<std::string> events;
};

TEST_F(WebSocketTest, EachAnswerArrivesInTheFrameAfterItsQuestion) {
    server.emplace([](Peer peer) {
        EXPECT_THAT(Accept(peer), testing::AllOf(testing::StartsWith("GET /vorn?a=1 "),
                                                 testing::HasSubstr("User-Agent: Phone,Linux\r\n")));
        WriteFrame(peer, TEXT, "ignored");
        Echo(peer);
    });
    Connect({server->Url("ws", "/vorn?a=1"), {{"User-Agent", "Phone,Linux"}}});
    EXPECT_FALSE(socket->IsOpen());
    Settle();
    EXPECT_TRUE(socket->IsOpen());
    for (const uint8_t letter : {'a', 'b'}) {
        socket->Send({letter, letter});
        Settle();
    }
    EXPECT_THAT(events, ElementsAre("open", "aa", "bb"));
}

TEST_F(WebSocketTest, ASentMessageIsAwaitedPastPongsAndWhatArrivesUntilItsOwnerHasItsAnswer) {
    server.emplace([](Peer peer) {
        Accept(peer);
        Echo(peer);
    });
    Connect({.url = server->Url("ws"), .pingInterval = 5ms});
    Settle();
    socket->Send({'a'});
    Settle();
    // With a ping every 5 ms, several pongs arrive within these 50 ms, and none of them may end
    // the wait.
    EXPECT_FALSE(World::Get<Network>().AwaitAnswers(50ms)) << "what has been delivered, or a pong, is no answer";
    socket->Answered();
    EXPECT_TRUE(World::Get<Network>().AwaitAnswers(0ms));
    EXPECT_THAT(events, ElementsAre("open", "a"));
}

TEST_F(WebSocketTest, AFailedAttemptIsOneError) {
    server.emplace([](Peer peer) { peer.WaitUntilLeft(); });
    // In order: no address, a line break in the path, a foreign scheme, a server that never
    // answers the handshake, one that never answers TLS, and a port where normally nothing
    // listens. The silent ones end by the timeout of 20 ms.
    for (const std::string& url : {std::string{}, server->Url("ws", "/\n"), server->Url("http"), server->Url("ws"),
                                   server->Url("wss"), std::string{"ws://127.0.0.1:1/"}}) {
        Connect({.url = url, .connectTimeout = 20ms});
        Settle();
        // Sending on a failed socket must add neither a second error nor something to wait for.
        socket->Send({1});
        Settle();
        EXPECT_THAT(events, ElementsAre("error")) << url;
    }
}

TEST_F(WebSocketTest, WhatCameBeforeTheCloseIsDelivered) {
    server.emplace([](Peer peer) {
        Accept(peer);
        WriteFrame(peer, BINARY, "last");
        WriteFrame(peer, CLOSE);
        // Ends the server's sending side at once, so the end of the stream follows directly on the
        // last message and the close.
        shutdown(peer.socket, SHUT_WR);
        peer.WaitUntilLeft();
    });
    Connect({server->Url("ws")});
    RunUntil([&] { return events.size() == 3; });
    EXPECT_THAT(events, ElementsAre("open", "last", "closed"));
    EXPECT_FALSE(socket->IsOpen());

    Connect({server->Url("ws")});
    socket->onOpen.Add(owner, [&] { socket.reset(); });
    Settle();
    Settle();
    EXPECT_THAT(events, ElementsAre("open")) << "a socket that its handler destroyed says no more";
}

TEST_F(WebSocketTest, AMessageOverTheBoundArrivesEmptyAndEndsTheConnection) {
    server.emplace([](Peer peer) {
        Accept(peer);
        WriteFrame(peer, BINARY, std::string(1000, 'a'));
        // Of a message of 5000 bytes, no more than is needed to know that it is too long.
        constexpr size_t ANNOUNCED = 5000;
        // Built by hand, since WriteFrame would announce the size of what it really sends.
        const std::string head{static_cast<char>(0x80 | BINARY), static_cast<char>(TWO_BYTE_LENGTH),
                               static_cast<char>(ANNOUNCED >> 8), static_cast<char>(ANNOUNCED & 0xff)};
        peer.Write(head + std::string(1001, 'b'));
        peer.WaitUntilLeft();
    });
    Connect({.url = server->Url("ws"), .maxMessageBytes = 1000});
    RunUntil([&] { return events.size() == 4; });
    EXPECT_THAT(events, ElementsAre("open", std::string(1000, 'a'), "", "error"));
    EXPECT_FALSE(socket->IsOpen());
}

TEST_F(WebSocketTest, PongsKeepAQuietConnectionOpenAndSilenceEndsIt) {
    std::atomic<bool> outlastedIdleTime = false;
    server.emplace([&](Peer peer) {
        Accept(peer);
        // Fifteen pings at 50 ms take about 750 ms, more than the idle time of 500 ms. The byte
        // read next belongs to a further ping and proves that the connection outlived that time.
        // From then on nothing is answered, which has to end in the error.
        Echo(peer, 15);
        outlastedIdleTime = !peer.Read(1).empty();
        peer.WaitUntilLeft();
    });
    Connect({.url = server->Url("ws"), .pingInterval = 50ms, .idleTimeout = 500ms});
    RunUntil([&] { return events.size() == 2; });
    EXPECT_THAT(events, ElementsAre("open", "error"));
    EXPECT_TRUE(outlastedIdleTime);
}

}  // namespace
}  // namespace Vorn
