#include <functional>
#include <optional>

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
#include "tests/temporary_folder.h"

// A connection that has sent nothing for the idle limit is dropped, whatever it holds; one that pings is kept.
namespace Vorn::Server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds IDLE_LIMIT = 500ms;
// As a game does every second.
constexpr std::chrono::milliseconds PING_INTERVAL = IDLE_LIMIT / 10;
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
        std::string head;
        while (!head.ends_with("\r\n\r\n") && Receive(1, PATIENCE)) head += received;
        ASSERT_TRUE(head.starts_with("HTTP/1.1 101")) << head;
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
    LocalServer server{{.dataDir = folder.path, .idleLimit = IDLE_LIMIT}};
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
        {"half a request", [](RawClient& client) { client.Send("GET /app/tesk/status HTTP/1.1\r\n"); }}};
    for (const auto& [name, say] : cases) {
        RawClient client(server.Port());
        say(client);
        EXPECT_TRUE(client.HangsUpWithin(PATIENCE)) << name;
    }
}

// A request sent a byte at a time, after its head, is heard as it comes.
TEST_F(IdleLimit, KeepsAConnectionThatPingsOrSendsARequestSlowly) {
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
}

}  // namespace
}  // namespace Vorn::Server
