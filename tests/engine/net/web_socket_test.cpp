#include "engine/net/web_socket.h"

#include <atomic>

#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include "engine/net/network.h"
#include "tests/engine/net/loopback.h"

namespace Vorn {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

enum Opcode { TEXT = 1, BINARY = 2, CLOSE = 8, PING = 9, PONG = 10 };

// Answers the opening request, and returns it.
std::string Accept(Peer peer) {
    constexpr std::string_view KEY_HEADER = "Sec-WebSocket-Key: ";
    const std::string head = peer.ReadHead();
    const std::string key =
        head.substr(head.find(KEY_HEADER) + KEY_HEADER.size(), 24) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    uint8_t digest[SHA_DIGEST_LENGTH];
    uint8_t encoded[32];
    EVP_EncodeBlock(encoded, SHA1(reinterpret_cast<const uint8_t*>(key.data()), key.size(), digest), sizeof digest);
    peer.Write(fmt::format(
        "HTTP/1.1 101 Switching\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Accept: {}\r\n\r\n",
        reinterpret_cast<char*>(encoded)));
    return head;
}

// The frames of these tests are short enough for the one-byte length.
void WriteFrame(Peer peer, Opcode opcode, const std::string& payload = "") {
    peer.Write(std::string{static_cast<char>(0x80 | opcode), static_cast<char>(payload.size())} + payload);
}

// Echoes messages and pings until the client closes or that many pings have been answered.
void Echo(Peer peer, int pings = INT_MAX) {
    for (std::string head; pings > 0 && (head = peer.Read(6)).size() == 6;) {
        std::string payload = peer.Read(head[1] & 0x7F);
        for (size_t i = 0; i < payload.size(); ++i) payload[i] ^= head[2 + i % 4];
        const auto opcode = static_cast<Opcode>(head[0] & 0x0F);
        WriteFrame(peer, opcode == PING ? PONG : opcode, payload);
        if (opcode == PING) --pings;
        if (opcode == CLOSE) return;
    }
}

struct WebSocketTest : testing::Test {
    void Connect(WebSocketOptions options) {
        events.clear();
        socket = std::make_unique<WebSocket>(std::move(options));
        socket->onOpen.Add(owner, [this] { events.emplace_back("open"); });
        socket->onBinary.Add(owner, [this](auto bytes) { events.emplace_back(bytes.begin(), bytes.end()); });
        socket->onClosed.Add(owner, [this] { events.emplace_back("closed"); });
        socket->onError.Add(owner, [this](const std::string&) { events.emplace_back("error"); });
    }

    void Settle() {
        ASSERT_TRUE(World::Get<Network>().AwaitAnswers(20s));
        world.Step(0);
    }

    void RunUntil(const std::function<bool()>& holds) {
        const Deadline deadline = std::chrono::steady_clock::now() + 20s;
        for (; !holds() && std::chrono::steady_clock::now() < deadline; std::this_thread::yield()) world.Step(0);
    }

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

TEST_F(WebSocketTest, AFailedAttemptIsOneError) {
    server.emplace([](Peer peer) { peer.WaitUntilLeft(); });
    for (const std::string& url : {std::string{}, server->Url("ws", "/\n"), server->Url("http"), server->Url("ws"),
                                   server->Url("wss"), std::string{"ws://127.0.0.1:1/"}}) {
        Connect({.url = url, .connectTimeout = 20ms});
        Settle();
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

TEST_F(WebSocketTest, PongsKeepAQuietConnectionOpenAndSilenceEndsIt) {
    std::atomic<bool> outlastedIdleTime = false;
    server.emplace([&](Peer peer) {
        Accept(peer);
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
