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

// The heap and the kernel's count of this process, while frames that stand for far more than they take are refused, or
// read and handled.
namespace Vorn {
namespace {

using namespace std::chrono_literals;
using namespace ProcessMemory;

constexpr double MOST_A_FRAME_MAY_COST_MB = 64;
constexpr double MOST_A_FRAME_MAY_LEAVE_HELD_MB = 0.5;
// Besides the heap: the buffers of a connection.
constexpr double MOST_A_FRAME_MAY_LEAVE_THE_SERVER_MB = 2;
// The popup that the game shows draws letters, the first of them for the first time, and so takes room of its own.
constexpr double MOST_A_FRAME_MAY_LEAVE_THE_GAME_MB = 4;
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
    // A frame within every bound, which is read and answered or handled, and then has to be given back.
    bool read = false;
    int count = 1;
};

constexpr int IN_A_ROW = 200;
// What a text of 16 letters takes, and a little more: its place in the list, and its letters and the heap's overhead.
constexpr size_t TEXT_COST = 80;
// The same for a blank record in a list: its place, itself and its count of owners, and the heap's overhead.
constexpr size_t BLANK_ROW_COST = 64;

List<String> Texts(size_t count, std::string_view letters) {
    return std::vector<String>(count, String(letters));
}

// Texts of every length from 16 letters to 1 kB, which take each size that the heap hands out, until they take
// `bytes` or would unpack to nearly all that a frame may.
List<String> TextsOfEveryLength(size_t bytes) {
    List<String> texts = EMPTY_LIST;
    for (size_t length = 16, taken = 0, unpacked = 0; taken < bytes && unpacked < Codec::MAX_UNFRAMED_BYTES / 10 * 9;
         length = length % 1024 + 1) {
        texts.emplace_back(std::string(length, 't'));
        taken += TEXT_COST + length;
        unpacked += length + 3;
    }
    return texts;
}

// Frames within every bound, which make nearly all that a message may. They are read, each once and one of them many
// times in a row. Each is made of a message that carries texts as its `Common.Version`, or of the plain bytes of one
// that has `ABSENT` nils in one of its lists as well.
std::vector<Hostile> ReadFramesOf(const std::function<std::vector<uint8_t>(List<String>)>& withTexts,
                                  const std::function<std::vector<uint8_t>(List<String>)>& withAbsent) {
    using namespace HostileFrames;
    constexpr size_t SHARE = MAX_MADE_BYTES / 10 * 9;
    const uint32_t rows = SHARE / BLANK_ROW_COST;
    std::vector<Hostile> frames{
        {"16-letter texts, read", withTexts(Texts(SHARE / TEXT_COST, "sixteen letters.")), true},
        {"texts of every length, read", withTexts(TextsOfEveryLength(SHARE)), true},
        {"blank records and texts, read",
         Framed(WithBlankRows(withAbsent(Texts(SHARE / 2 / TEXT_COST, "sixteen letters.")), ABSENT, rows / 2)), true},
        // Less than half a frame, which unpacks to nothing more.
        {"blank records, uncompressed, read", WithBlankRows(withAbsent({}), ABSENT, rows), true}};
    frames.push_back(frames.front());
    frames.back().name = fmt::format("{} in a row of {}", frames.back().name, IN_A_ROW);
    frames.back().count = IN_A_ROW;
    for (const Hostile& hostile : frames) EXPECT_LT(hostile.frame.size(), 1 << 20) << hostile.name;
    return frames;
}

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

void Report(const std::string& side, const std::string& name, const Cost& cost, double mostLeftResident) {
    if (!ProcessMemory::MEASURED) return;
    EXPECT_LT(cost.peak, MOST_A_FRAME_MAY_COST_MB) << name;
    EXPECT_LT(cost.heapAfter, MOST_A_FRAME_MAY_LEAVE_HELD_MB) << name;
    EXPECT_LT(cost.residentAfter, mostLeftResident) << name;
    std::printf("%s, %s: %.1f MB more at the peak; after, %.1f MB more of heap and %.1f MB more resident\n",
                side.c_str(), name.c_str(), cost.peak, cost.heapAfter, cost.residentAfter);
}

List<Ref<PuzzleInfo::ChainRecord>> AbsentChains() {
    return std::vector<Ref<PuzzleInfo::ChainRecord>>(ABSENT);
}

// Sends the frame on a connection of its own as often as it is answered, up to its count, and takes `before` as the
// first goes out. Gives the number of answers.
int Converse(World& world, const Server::LocalServer& server, const Hostile& hostile, Sample& before) {
    WebSocket socket({.url = fmt::format("ws://127.0.0.1:{}/vorn", server.Port())});
    int answered = 0;
    bool ended = false;
    Lifetime owner;
    socket.onOpen.Add(owner, [&] {
        before = Sample::Clean();
        socket.Send(hostile.frame);
    });
    socket.onBinary.Add(owner, [&](auto) {
        if (++answered < hostile.count) socket.Send(hostile.frame);
    });
    socket.onClosed.Add(owner, [&] { ended = true; });
    socket.onError.Add(owner, [&](const std::string&) { ended = true; });
    const auto done = [&] { return ended || answered == hostile.count; };
    // A bound on each answer rather than on them all, so that a slow machine is not taken for a silent server.
    constexpr auto LONGEST_SILENCE = 60s;
    while (!done() && World::Get<Network>().AwaitAnswers(LONGEST_SILENCE)) world.Step(0);
    EXPECT_TRUE(done()) << hostile.name << ": the server neither answered nor dropped the connection";
    return answered;
}

TEST(FrameMemory, OneSmallFrameCostsTheServerLittleAndLeavesItNothingReadOrRefused) {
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
    std::ranges::move(
        ReadFramesOf(
            [](List<String> texts) {
                return Encode(BaseReq{.Common = Common{.Version = std::move(texts)}, .Request = BattleSearchReq{}});
            },
            [](List<String> texts) {
                PuzzleInfo puzzle{.ChainRecords = AbsentChains()};
                BattleReportReq request{.BattleReport = BattleReportInfo{.PlayerPuzzle = puzzle}};
                return EncodePlain(BaseReq{.Common = Common{.Version = std::move(texts)}, .Request = request});
            }),
        std::back_inserter(frames));
    // The figures count from a server that has answered a plain message: its thread, and a connection's buffers.
    Sample before;
    Converse(world, server, {"a plain request", Encode(BaseReq{.Request = WarmReq{}}), true}, before);
    for (const Hostile& hostile : frames) {
        const int answered = Converse(world, server, hostile, before);
        if (hostile.read) {
            EXPECT_EQ(answered, hostile.count) << hostile.name << ": the server did not read it";
        }
        Report("server", hostile.name, {before, PeakMegabytes(), Sample::Now()}, MOST_A_FRAME_MAY_LEAVE_THE_SERVER_MB);
    }
}

// A server that tells the game where its socket is, and answers the handshake with the frames.
class HostileServer {
public:
    explicit HostileServer(std::vector<std::vector<uint8_t>> answers)
        : answers(std::move(answers)), loopback([this](Peer peer) { Serve(peer); }) {}

    std::string Url() const { return loopback.Url("http", ""); }
    // Taken as the first frame is sent.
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
        for (const auto& answer : answers)
            WebSocketPeer::WriteFrame(peer, WebSocketPeer::BINARY, Codec::AsText(answer));
        peer.WaitUntilLeft();
    }

    const std::vector<std::vector<uint8_t>> answers;
    std::promise<Sample> before;
    Loopback loopback;
};

// The answers to a frame that the game cannot read, or to those that it reads as an answer to another request, which it
// drops, followed by a refusal that it shows.
std::vector<std::vector<uint8_t>> AnswersOf(const Hostile& hostile) {
    std::vector<std::vector<uint8_t>> answers(hostile.count, hostile.frame);
    if (hostile.read) answers.push_back(Encode(BaseRes{.Common = Common{.Code = Common::ResponseCode::InvalidData}}));
    return answers;
}

std::string ShownAfter(const Hostile& hostile) {
    constexpr auto UNREAD = "\"The server's answer could not be read.\"";
    if (!hostile.read) return fmt::format("wait text {}", UNREAD);
    return fmt::format("wait text \"The game data has changed\"\nexpect no-text {}", UNREAD);
}

TEST(FrameMemory, OneSmallFrameCostsTheGameLittleAndLeavesItNothingAndItSaysWhetherItCouldReadIt) {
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
    const auto otherAnswer = [](List<String> texts, Ref<BattleInfo> enemy) {
        return BaseRes{.Common = Common{.Code = Common::ResponseCode::Ok, .Version = std::move(texts)},
                       .Response = BattleSearchRes{.Enemy = std::move(enemy)}};
    };
    std::ranges::move(ReadFramesOf([&](List<String> texts) { return Encode(otherAnswer(std::move(texts), nullptr)); },
                                   [&](List<String> texts) {
                                       BattleInfo enemy{.Puzzle = PuzzleInfo{.ChainRecords = AbsentChains()}};
                                       return EncodePlain(otherAnswer(std::move(texts), std::move(enemy)));
                                   }),
                      std::back_inserter(frames));
    for (const Hostile& hostile : frames) {
        HostileServer server(AnswersOf(hostile));
        Drive::Driver driver{{.appUrl = server.Url(), .seed = 1}};
        Drive::Play(driver, "wait enabled StartButton\ntap StartButton\n" + ShownAfter(hostile));
        Report("game", hostile.name, {server.Before(), PeakMegabytes(), Sample::Now()},
               MOST_A_FRAME_MAY_LEAVE_THE_GAME_MB);
    }
}

}  // namespace
}  // namespace Vorn
