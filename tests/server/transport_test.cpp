#include <functional>
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "codec/crypto.h"
#include "codec/framing.h"
#include "protocol/records.h"
#include "protocol/wire.h"
#include "server/local_server.h"
#include "tests/memory/process_memory.h"
#include "tests/server/sockets.h"
#include "tests/temporary_folder.h"

// A connection that has sent nothing for the idle limit is dropped, whatever it holds; one that pings is kept, unless a
// message of its takes longer than the message limit to arrive whole. What a dropped connection held is given back.
namespace Vorn::Server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds IDLE_LIMIT = 500ms;
// As a game does every second.
constexpr std::chrono::milliseconds PING_INTERVAL = IDLE_LIMIT / 10;
// Longer than the slow request below takes.
constexpr std::chrono::milliseconds MESSAGE_LIMIT = 8 * IDLE_LIMIT;
constexpr std::chrono::milliseconds PATIENCE = 20 * IDLE_LIMIT;
constexpr uint8_t FINAL_BINARY = 0x82;
constexpr uint8_t FINAL_PING = 0x89;
constexpr uint8_t MASKED = 0x80;
constexpr uint8_t TWO_BYTE_LENGTH = 126;
constexpr uint8_t EIGHT_BYTE_LENGTH = 127;

// A frame as a client sends it, masked with a key of zeros, which leaves the payload as it is.
std::string ClientFrame(uint8_t head, std::string_view payload) {
    const size_t size = payload.size();
    const int lengthBytes = size < TWO_BYTE_LENGTH ? 0 : size <= UINT16_MAX ? 2 : 8;
    const uint8_t code = lengthBytes == 0 ? size : lengthBytes == 2 ? TWO_BYTE_LENGTH : EIGHT_BYTE_LENGTH;
    std::string frame{static_cast<char>(head), static_cast<char>(MASKED | code)};
    for (int byte = lengthBytes - 1; byte >= 0; --byte) frame += static_cast<char>(size >> (8 * byte));
    frame.append(4, '\0');
    return frame.append(payload);
}

// A client that sends the server only the bytes that it is given.
class RawClient {
public:
    explicit RawClient(uint16_t port) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("");
    }

    ~RawClient() { close(socket); }

    void Send(std::string_view bytes) const {
        ASSERT_EQ(send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    void Upgrade() {
        Send(
            "GET /vorn HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        const std::string head = Head();
        ASSERT_TRUE(head.starts_with("HTTP/1.1 101")) << head;
    }

    // The head of the server's next answer.
    std::string Head() {
        std::string head;
        while (!head.ends_with("\r\n\r\n") && Receive(1, PATIENCE)) head += received;
        return head;
    }

    // Whether the server hangs up within the time; what it sends meanwhile is passed over.
    bool HangsUpWithin(std::chrono::milliseconds wait) {
        for (const auto deadline = Clock::now() + wait; Clock::now() < deadline;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (!Receive(1, left)) return ended;
        }
        return false;
    }

    // The payload of the next binary frame from the server, which passes over the pongs before it.
    std::string NextBinary() {
        while (Receive(2, PATIENCE)) {
            const bool binary = static_cast<uint8_t>(received[0]) == FINAL_BINARY;
            const auto length = Length(received[1] & ~MASKED);
            if (!length || !Receive(*length, PATIENCE)) break;
            if (binary) return received;
        }
        return "";
    }

private:
    // The payload's length, given by the second byte of a frame or behind it.
    std::optional<uint64_t> Length(uint8_t code) {
        if (code < TWO_BYTE_LENGTH) return code;
        if (!Receive(code == TWO_BYTE_LENGTH ? 2 : 8, PATIENCE)) return std::nullopt;
        uint64_t length = 0;
        for (const char byte : received) length = length << 8 | static_cast<uint8_t>(byte);
        return length;
    }

    // False when the server hung up, or nothing came in time.
    bool Receive(size_t count, std::chrono::milliseconds wait) {
        received.clear();
        pollfd watched{.fd = socket, .events = POLLIN};
        while (received.size() < count) {
            if (poll(&watched, 1, static_cast<int>(wait.count())) != 1) return false;
            char part[4096];
            const ssize_t read = recv(socket, part, std::min(sizeof part, count - received.size()), 0);
            ended = read <= 0;
            if (ended) return false;
            received.append(part, read);
        }
        return true;
    }

    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    std::string received;
    bool ended = false;
};

class IdleLimit : public testing::Test {
protected:
    TemporaryFolder folder;
    LocalServer server{{.dataDir = folder.path, .idleLimit = IDLE_LIMIT, .messageLimit = MESSAGE_LIMIT}};
};

TEST_F(IdleLimit, DropsAConnectionThatHasSentNothingForItWhateverItHolds) {
    const std::string frame = ClientFrame(FINAL_BINARY, std::string(Codec::MAX_FRAME_BYTES, 'a'));
    const std::vector<std::pair<std::string, std::function<void(RawClient&)>>> cases{
        {"silent before the upgrade", [](RawClient&) {}},
        {"silent after the upgrade", [](RawClient& client) { client.Upgrade(); }},
        {"one byte short of a frame at the bound",
         [&](RawClient& client) {
             client.Upgrade();
             client.Send(std::string_view(frame).substr(0, frame.size() - 1));
         }},
        {"half a request", [](RawClient& client) { client.Send("GET /app/tesk/status HTTP/1.1\r\n"); }},
        {"after an answer", [](RawClient& client) { client.Send("GET /app/tesk/status HTTP/1.1\r\n\r\n"); }}};
    for (const auto& [name, say] : cases) {
        RawClient client(server.Port());
        say(client);
        EXPECT_TRUE(client.HangsUpWithin(PATIENCE)) << name;
    }
}

// A request sent a byte at a time, a WebSocket message after its head or an HTTP request, is heard as it comes.
TEST_F(IdleLimit, KeepsAConnectionThatPingsOrSendsARequestSlowlyWithinTheMessageLimit) {
    RawClient asking(server.Port());
    for (const char byte : std::string_view("GET /app/tesk/status HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")) {
        ASSERT_FALSE(asking.HangsUpWithin(PING_INTERVAL));
        asking.Send({&byte, 1});
    }
    EXPECT_THAT(asking.Head(), testing::StartsWith("HTTP/1.1 200"));
    RawClient client(server.Port());
    client.Upgrade();
    for (const auto end = Clock::now() + 2 * IDLE_LIMIT; Clock::now() < end;) {
        client.Send(ClientFrame(FINAL_PING, ""));
        ASSERT_FALSE(client.HangsUpWithin(PING_INTERVAL));
    }
    const std::string request = ClientFrame(FINAL_BINARY, Codec::AsText(Encode(BaseReq{.Request = WarmReq{}})));
    constexpr size_t HEAD = 6;
    ASSERT_GT(request.size() - HEAD, 2 * IDLE_LIMIT / PING_INTERVAL);
    client.Send(request.substr(0, HEAD));
    for (const char byte : request.substr(HEAD)) {
        ASSERT_FALSE(client.HangsUpWithin(PING_INTERVAL));
        client.Send({&byte, 1});
    }
    EXPECT_TRUE(Decode<BaseRes>(Codec::AsBytes(client.NextBinary()))->Response.As<WarmRes>());
    // A message that has arrived is no longer on its way.
    for (const auto end = Clock::now() + MESSAGE_LIMIT + IDLE_LIMIT; Clock::now() < end;) {
        client.Send(ClientFrame(FINAL_PING, ""));
        ASSERT_FALSE(client.HangsUpWithin(PING_INTERVAL));
    }
}

// Each case sends the start of a message, and then something at every ping's interval for far longer than the limit.
TEST_F(IdleLimit, DropsAConnectionWhoseMessageTakesLongerThanItsLimitToArriveHoweverItStirs) {
    const std::string frame = ClientFrame(FINAL_BINARY, std::string(Codec::MAX_FRAME_BYTES, 'a'));
    constexpr size_t STIRS = PATIENCE / PING_INTERVAL;
    const std::string head = fmt::format("POST /handler HTTP/1.1\r\nX-Padding: {}\r\nContent-Length: {}\r\n\r\n",
                                         std::string(STIRS, 'p'), STIRS);
    const std::string body(STIRS, 'b');
    using Stir = std::function<void(RawClient&, size_t)>;
    const auto byteOf = [](std::string_view bytes) {
        return [=](RawClient& client, size_t at) { client.Send(bytes.substr(at, 1)); };
    };
    struct Case {
        std::string name;
        std::function<void(RawClient&)> start;
        Stir stir;
    };
    const std::vector<Case> cases{
        {"pings after half a frame",
         [&](RawClient& client) {
             client.Upgrade();
             client.Send(std::string_view(frame).substr(0, frame.size() / 2));
         },
         [](RawClient& client, size_t) { client.Send(ClientFrame(FINAL_PING, "")); }},
        {"a byte now and then of a frame",
         [&](RawClient& client) {
             client.Upgrade();
             client.Send(std::string_view(frame).substr(0, frame.size() / 2));
         },
         [&](RawClient& client, size_t at) { byteOf(frame)(client, frame.size() / 2 + at); }},
        {"a byte now and then of a request's head", [](RawClient&) {}, byteOf(head)},
        {"a byte now and then of a request's body", [&](RawClient& client) { client.Send(head); }, byteOf(body)}};
    ASSERT_GT(STIRS, MESSAGE_LIMIT / PING_INTERVAL + 1);
    for (const Case& sent : cases) {
        RawClient client(server.Port());
        sent.start(client);
        bool hungUp = false;
        for (size_t at = 0; !hungUp && at < STIRS; ++at) {
            sent.stir(client, at);
            hungUp = client.HangsUpWithin(PING_INTERVAL);
        }
        EXPECT_TRUE(hungUp) << sent.name;
    }
}

// The buffers of a connection.
constexpr double MOST_A_CONNECTION_MAY_LEAVE_MB = 2;
constexpr int CUT_SHORT = 100;

// What is resident once connections cut one byte short of a frame at the bound have been dropped, more than before.
double LeftByConnectionsCutShort(LocalServer& server) {
    const uint16_t port = server.Port();
    const std::string frame = ClientFrame(FINAL_BINARY, std::string(Codec::MAX_FRAME_BYTES, 'a'));
    malloc_trim(0);
    const double before = ProcessMemory::Megabytes("RssAnon:");
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int made = 0; made < CUT_SHORT; ++made) {
        clients.push_back(std::make_unique<RawClient>(port));
        clients.back()->Upgrade();
        clients.back()->Send(std::string_view(frame).substr(0, frame.size() - 1));
    }
    for (const auto& client : clients) EXPECT_TRUE(client->HangsUpWithin(PATIENCE));
    // Runs on the server's thread after the connections that it dropped have ended there.
    server.Intercept({});
    return ProcessMemory::Megabytes("RssAnon:") - before;
}

// Whether or not the server has read a large message before, which changes how the heap keeps what is freed.
TEST_F(IdleLimit, GivesBackWhatDroppedConnectionsHeldWhateverCameBefore) {
    const std::vector<uint8_t> large =
        EncodePlain(BaseReq{.Request = BattleReportReq{.BattleGuid = std::string(900'000, 'g')}});
    // The figures count from a server that has answered a plain message: its thread, and what a connection sets up
    // once.
    Socket(server.Port()).Exchange(Encode(BaseReq{.Request = WarmReq{}}));
    for (const bool largeBefore : {false, true}) {
        if (largeBefore) Socket(server.Port()).Exchange(large);
        const double left = LeftByConnectionsCutShort(server);
        if (ProcessMemory::MEASURED) {
            EXPECT_LT(left, MOST_A_CONNECTION_MAY_LEAVE_MB) << "with a large message before: " << largeBefore;
        }
        std::printf("%d connections cut short and dropped left %.1f MB more resident\n", CUT_SHORT, left);
    }
}

}  // namespace
}  // namespace Vorn::Server
