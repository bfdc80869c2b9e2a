#include <future>

#include <gmock/gmock.h>

#include "codec/crypto.h"
#include "engine/net/network.h"
#include "engine/net/web_socket.h"
#include "protocol/records.h"
#include "protocol/wire.h"
#include "tests/drive/commands.h"
#include "tests/engine/net/web_socket_peer.h"
#include "tests/memory/process_memory.h"
#include "tests/protocol/hostile_frames.h"

// The heap and the kernel's count of this process, while one frame that stands for far more than it takes is refused.
namespace Vorn {
namespace {

using namespace std::chrono_literals;
using namespace ProcessMemory;

constexpr double MOST_A_FRAME_MAY_COST_MB = 64;
constexpr double MOST_A_FRAME_MAY_LEAVE_HELD_MB = 0.5;
// The popup that says so draws letters, and so takes room of its own.
constexpr double MOST_A_FRAME_MAY_LEAVE_RESIDENT_MB = 4;
constexpr uint32_t ABSENT = 70'000;
const std::string LONG_TEXT(7 << 20, 'a');

struct Sample {
    double resident = 0;
    double heap = 0;

    static Sample Now() { return {ResidentMegabytes(), HeapMegabytes()}; }

    // With what the heap keeps of earlier work given back first, so that the frame cannot hide in it.
    static Sample Clean() {
        malloc_trim(0);
        const Sample now = Now();
        ResetPeak();
        return now;
    }
};

struct Hostile {
    std::string name;
    std::vector<uint8_t> frame;
};

// Frames of under 1 MB that stand for far more. Each is made of the plain bytes of a message in which a list was sent
// with ABSENT nils, and of the same with a long text, which takes what it took on the wire, besides.
std::vector<Hostile> HostileFramesOf(const std::vector<uint8_t>& plain, const std::vector<uint8_t>& withText) {
    using namespace HostileFrames;
    const auto rowsToTheBound = [](const std::vector<uint8_t>& bytes) {
        return static_cast<uint32_t>(Codec::MAX_UNFRAMED_BYTES - (bytes.size() - ABSENT));
    };
    const uint32_t uncompressedRows = 1'000'000 - (plain.size() - ABSENT);
    std::vector<Hostile> frames{
        {"240 MB of zeros", Zeros(240'000'000)},
        {"blank records up to the bound", Framed(WithBlankRows(plain, ABSENT, rowsToTheBound(plain)))},
        {"blank records, uncompressed", WithBlankRows(plain, ABSENT, uncompressedRows)},
        {"as much as a message may make", Framed(WithBlankRows(withText, ABSENT, rowsToTheBound(withText)))}};
    for (const Hostile& hostile : frames) EXPECT_LT(hostile.frame.size(), 1 << 20) << hostile.name;
    return frames;
}

struct Cost {
    double peak = 0;
    double heapAfter = 0;
    double residentAfter = 0;

    Cost(const Sample& before, double peak, const Sample& after)
        : peak(peak - before.resident),
          heapAfter(after.heap - before.heap),
          residentAfter(after.resident - before.resident) {}
};

// The address sanitiser keeps what is freed, and shadows what is not; under it the frames are only refused.
#ifdef __SANITIZE_ADDRESS__
constexpr bool MEASURED = false;
#else
constexpr bool MEASURED = true;
#endif

void Report(const std::string& side, const std::string& name, const Cost& cost) {
    if (!MEASURED) return;
    EXPECT_LT(cost.peak, MOST_A_FRAME_MAY_COST_MB) << name;
    EXPECT_LT(cost.heapAfter, MOST_A_FRAME_MAY_LEAVE_HELD_MB) << name;
    std::printf("%s, %s: %.1f MB more at the peak; after, %.1f MB more of heap and %.1f MB more resident\n",
                side.c_str(), name.c_str(), cost.peak, cost.heapAfter, cost.residentAfter);
}

List<Ref<PuzzleInfo::ChainRecord>> AbsentChains() {
    return std::vector<Ref<PuzzleInfo::ChainRecord>>(ABSENT);
}

TEST(FrameMemory, OneSmallFrameCostsTheServerLittleAndLeavesItNothing) {
    TemporaryFolder store;
    Server::LocalServer server{{.dataDir = store.path}};
    World world;
    const auto report = [](String text) {
        PuzzleInfo puzzle{.ChainRecords = AbsentChains()};
        BattleReportReq request{.BattleReport = BattleReportInfo{.PlayerPuzzle = std::move(puzzle)},
                                .BattleGuid = text};
        return EncodePlain(BaseReq{.Request = std::move(request)});
    };
    std::vector<Hostile> frames = HostileFramesOf(report(""), report(LONG_TEXT));
    // These are read, and refused for want of a login, on a connection that stays open.
    frames.push_back({"a long request",
                      EncodePlain(BaseReq{.Request = BattleReportReq{.BattleGuid = LONG_TEXT.substr(0, 900'000)}})});
    frames.push_back({"a long text, compressed", Encode(BaseReq{.Request = BattleReportReq{.BattleGuid = LONG_TEXT}})});
    for (const auto& [name, frame] : frames) {
        WebSocket socket({.url = fmt::format("ws://127.0.0.1:{}/vorn", server.Port())});
        bool done = false;
        Sample before;
        Lifetime owner;
        socket.onOpen.Add(owner, [&] {
            before = Sample::Clean();
            socket.Send(frame);
        });
        socket.onBinary.Add(owner, [&](auto) { done = true; });
        socket.onClosed.Add(owner, [&] { done = true; });
        socket.onError.Add(owner, [&](const std::string&) { done = true; });
        for (const auto deadline = std::chrono::steady_clock::now() + 20s;
             !done && std::chrono::steady_clock::now() < deadline;) {
            World::Get<Network>().AwaitAnswers(100ms);
            world.Step(0);
        }
        ASSERT_TRUE(done) << name << ": the server neither answered nor dropped the connection";
        Report("server", name, {before, PeakMegabytes(), Sample::Now()});
    }
}

// A server that tells the game where its socket is, and answers the handshake with the frame.
class HostileServer {
public:
    explicit HostileServer(std::vector<uint8_t> answer)
        : answer(std::move(answer)), loopback([this](Peer peer) { Serve(peer); }) {}

    std::string Url() const { return loopback.Url("http", ""); }
    // Taken as the frame is sent.
    Sample Before() { return before.get_future().get(); }

private:
    void Serve(Peer peer) {
        const std::string head = peer.ReadHead();
        if (head.starts_with("GET /app/tesk/")) {
            const std::string address = loopback.Url("ws", "/vorn");
            return peer.Write(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                          address.size(), address));
        }
        WebSocketPeer::AnswerHandshake(peer, head);
        // The handshake's request, which pings may come before.
        std::optional<WebSocketPeer::Frame> frame;
        while ((frame = WebSocketPeer::ReadFrame(peer)) && frame->opcode != WebSocketPeer::BINARY) continue;
        if (!frame) return;
        before.set_value(Sample::Clean());
        WebSocketPeer::WriteFrame(peer, WebSocketPeer::BINARY, Codec::AsText(answer));
        peer.WaitUntilLeft();
    }

    const std::vector<uint8_t> answer;
    std::promise<Sample> before;
    Loopback loopback;
};

// The game reads its frames on the main thread, whose heap can be given back to the system whole, so what stays
// resident is measured here too; the server's thread keeps the pages of its own heap for the next message.
TEST(FrameMemory, OneSmallFrameCostsTheGameLittleAndLeavesItNothingAndItSaysItCouldNotReadIt) {
    const auto opponent = [](String text) {
        BattleInfo enemy{.BattleGuid = text, .Puzzle = PuzzleInfo{.ChainRecords = AbsentChains()}};
        return EncodePlain(BaseRes{.Response = BattleSearchRes{.Enemy = std::move(enemy)}});
    };
    std::vector<Hostile> frames = HostileFramesOf(opponent(""), opponent(LONG_TEXT));
    // The answer that the game waits for, but for what follows it, which the reader would pass over.
    std::vector<uint8_t> oversized = Encode(BaseRes{.Common = Common{.Code = Common::ResponseCode::Ok},
                                                    .Response = WarmRes{.Iv = std::vector<uint8_t>(16, 1)},
                                                    .Result = Result{ResultCode::Success}});
    oversized.resize(Codec::MAX_FRAME_BYTES + 1);
    frames.push_back({"a frame over the bound", std::move(oversized)});
    for (auto& [name, frame] : frames) {
        HostileServer server(std::move(frame));
        Drive::Driver driver{{.appUrl = server.Url(), .seed = 1}};
        Drive::Play(driver,
                    "wait enabled StartButton\ntap StartButton\nwait text \"The server's answer could not be read.\"");
        const Cost cost{server.Before(), PeakMegabytes(), Sample::Now()};
        Report("game", name, cost);
        if (MEASURED) {
            EXPECT_LT(cost.residentAfter, MOST_A_FRAME_MAY_LEAVE_RESIDENT_MB) << name;
        }
    }
}

}  // namespace
}  // namespace Vorn
