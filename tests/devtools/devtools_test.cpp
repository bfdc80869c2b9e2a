/*
 * Plays scripts against the developer screens, then inspects the game's objects, its files and the
 * server's database directly. Each test gets a fresh fixture whose constructor logs in and taps
 * DevButton, so a script can begin with a button of that menu. Play moves the game by script,
 * while DrawUntil keeps stepping and drawing until work on the wall clock is done. Settings such
 * as the address or the version are changed before the tap that starts the bots.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "devtools/fps_display.h"
#include "devtools/stress/dev_stress.h"
#include "devtools/viewers/viewers.h"
#include "engine/base/file.h"
#include "engine/resources/resources.h"
#include "frame/app.h"
#include "session/session_mgr.h"
#include "tests/drive/commands.h"
#include "tests/found.h"

namespace Vorn {
namespace {

namespace fs = std::filesystem;

template <class T>
T& TheOnly() {
    // Takes the first that FindAll gives; that there is just one is the caller's assumption.
    return *World::Get<Scenes>().FindAll<T>().at(0);
}

struct DevtoolsTest : testing::Test {
    DevtoolsTest() { Play("server account veteran\nlogin Robin\nwait gone DisplayWindow\ntap DevButton"); }

    void Play(const std::string& script) { Drive::Play(driver, script); }

    // Captures must not land among the resources that the other tests read.
    fs::path UseOwnResources() {
        // `root` is a reference, so the assignment below redirects the running game to the copy.
        // The copy has to come first, while `root` still names the original folder.
        auto& root = World::Get<Resources>().root;
        fs::copy(root, folder.path / "Resources", fs::copy_options::recursive);
        return root = folder.path / "Resources";
    }

    // The bots run on the wall clock, which is far slower than the driver's.
    bool DrawUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes{2};
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            driver.Step();
            World::Get<Renderer>().DrawOffscreen();
        }
        // Asked once more, so that a condition met by the very last step still counts.
        return condition();
    }

    int CountAccounts() const {
        sqlite3* database = nullptr;
        sqlite3_open((folder.path / "server/accounts.sqlite").c_str(), &database);
        int count = 0;
        const auto read = [](void* result, int, char** row, char**) {
            // The comma stores the count and then returns 0, since any other result would make
            // sqlite3_exec stop with an error.
            return *static_cast<int*>(result) = std::stoi(row[0]), 0;
        };
        sqlite3_exec(database, "SELECT COUNT(*) FROM accounts", read, &count, nullptr);
        sqlite3_close(database);
        return count;
    }

    // Declared before the driver, which keeps its data here: members are destroyed in reverse, so
    // the folder outlasts the driver.
    TemporaryFolder folder;
    Drive::Driver driver{{.dataDir = folder.path, .dev = true, .seed = 1}};
};

TEST_F(DevtoolsTest, EachCheatChangesThePlayerOnTheServer) {
    const SessionMgr& session = *SessionMgr::Instance();
    // Reads the session anew at each call, so the same lambda serves before and after the cheats.
    const auto state = [&] {
        return std::array{session.sessionUserInfo->Level, session.CrownInfo->TakenAmount,
                          session.RainbowInfo->TakenAmount};
    };
    const auto before = state();
    Play("tap LevelUp\nrun 1\ntap CrownUp\nrun 1\ntap RainbowUp\nrun 1");
    for (size_t i = 0; i < before.size(); ++i) EXPECT_GT(state()[i], before[i]) << i;
    Play("tap LevelDown\nrun 1\ntap CrownDown\nrun 1\ntap RainbowDown\nrun 1");
    EXPECT_EQ(state(), before);

    Play("tap DevMissionButton\nrun 1");
    EXPECT_GT(session.GetMissionRewardCount(), 0);
    // Copied now, because the reset and the next login change the session's user.
    const int64_t uid = session.sessionUserInfo->Uid;
    Play("tap DevResetButton\nwait scene Logo\nlogin Wren");
    EXPECT_NE(session.sessionUserInfo->Uid, uid);
}

TEST_F(DevtoolsTest, ACaptureIsATransparentPictureThatTheGameThenShows) {
    const fs::path root = UseOwnResources();
    // The file's size, then the preview's.
    const std::tuple<std::string, Vec2, Vec2> viewers[]{{"DevUnit", {173, 200}, {173, 200}},
                                                        {"DevTower", {340, 400}, {173, 200}},
                                                        {"DevTreasure", {256, 256}, {256, 256}}};
    for (const auto& [scene, size, preview] : viewers) {
        // The scene's name is also the name of the button that opens it, so {0} serves for both.
        Play(fmt::format(
            "tap {0}\nwait scene {0}\nrun 1\nkey C\ntap Row1\ntap Row0\nrun 1\nkey C\nrun 0.1\nexpect clean", scene));
        // Path() is given as in the project. Its leading folders are cut off as text and the rest
        // is put under the copied root.
        const fs::path file =
            root / fs::path{TheOnly<CaptureTool>().Path()}.lexically_relative("Assets/_GAME/Resources");
        const Pixels picture = Pixels::Decode(ReadFile(file).value());
        EXPECT_EQ(Vec2(picture.width, picture.height), size) << scene;
        EXPECT_EQ(TheOnly<CaptureTool>().capturedImage->GetObject().Size(), preview) << scene;
        // More than a tenth of the pixels must be opaque, which rules out an empty picture, and
        // the clear corner rules out a filled background.
        const auto covered = std::ranges::count(picture.data, 255, &Pixels::Rgba::a);
        EXPECT_GT(covered, std::ssize(picture.data) / 10) << scene;
        EXPECT_EQ(picture.At(0, 0).a, 0) << scene;
        // Sprites are loaded by their path below the root without an extension, so Unit/icon/a.png
        // would be asked for as Unit/icon/a.
        EXPECT_FALSE(
            Found(LoadSprite(file.lexically_relative(root).replace_extension().string()).get(), "the capture").scalable)
            << "the file, not the model";

        // This name climbs out of its folder, and the tool must answer with an empty path.
        TheOnly<CaptureTool>().SetOutput("Unit/icon/", "../../settings");
        EXPECT_EQ(TheOnly<CaptureTool>().Path(), "");
        // Back to the open menu, where the next pass of the loop expects to start.
        Play("tap Leave\nwait scene Lobby\nwait enabled DevButton\ntap DevButton");
    }
}

TEST_F(DevtoolsTest, TheUnitViewerTurnsEachBodyAsItsPlace) {
    Play("tap DevUnit\nwait scene DevUnit\nrun 1");
    const Quat turn = EulerRotation({0, 70, 0});
    // Turned before the row is tapped, so the units shown afterwards have to take over the turn.
    TheOnly<DevUnit>().GetObject().SetRotation(turn);
    Play("tap Row1\nrun 0.5");
    const auto units = World::Get<Scenes>().FindAll<Unit>();
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_THAT(units, testing::Not(testing::IsEmpty()));
    // A rotation and its negated quaternion are the same turn, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so 0.9999 allows about 1.6 degrees.
    for (const Unit* unit : units) EXPECT_GT(std::abs(glm::dot(unit->GetObject().Rotation(), turn)), 0.9999f);
}

TEST_F(DevtoolsTest, TheViewersListRowsByTheKeysThatTheTablesStore) {
    Play("tap DevTower\nwait scene DevTower\nwait text ballista1\nexpect no-text Ballista\nrun 1");
    Play("tap Leave\nwait scene Lobby\nwait enabled DevButton\ntap DevButton");
    Play("tap DevFight\nwait scene DevFight\nwait text imp\nexpect no-text Imps");
}

TEST_F(DevtoolsTest, TheFrameRateIsWhiteAtTwoHundredthsOfTheScreensHeight) {
    // Two hundredths of 960 is 19.2, expected as 19 whole pixels, and of 700 it is 14. The wide
    // window shows that height counts, not width.
    for (const auto& [size, pixels] : {std::pair{"540x960", 19}, {"1400x700", 14}}) {
        Play(fmt::format("size {}\nrun 1", size));
        const Object& display = TheOnly<FPSDisplay>().GetObject();
        const Label& label = Found(display.Get<Label>(), "its label");
        // The style's size is in units of the canvas, so it has to be scaled to pixels before it
        // is compared.
        EXPECT_FLOAT_EQ(label.style.size * Found(display.GetInParents<Canvas>(), "its canvas").PixelsPerUnit(), pixels)
            << size;
        EXPECT_EQ(label.style.color, Color::White());
        EXPECT_TRUE(label.Text().starts_with("60\n")) << "the latency follows";
    }
}

TEST_F(DevtoolsTest, EveryBotLogsInWhileTheScreenDraws) {
    // Accounts made before the bots start, such as the player's own, must not count as theirs.
    const int before = CountAccounts();
    Play("tap StressButton\ntap StartStress");
    const auto& stress = TheOnly<DevStress>();
    ASSERT_TRUE(DrawUntil([&] { return stress.botCountTxt->Text().starts_with("0\n"); })) << stress.statsTxt->Text();
    EXPECT_EQ(stress.statsTxt->Text(), "");
    EXPECT_EQ(CountAccounts() - before, DevStress::BOT_COUNT);
}

TEST_F(DevtoolsTest, ABotIsDoneWithAnyNameReply) {
    // Names such as "Bot0/1.0.0-preview" are too long for the server.
    World::Get<BuildSettings>().version += "-preview";
    Play("tap StressButton\ntap StartStress");
    const auto& stress = TheOnly<DevStress>();
    // Only that the bots finish is asked here; new accounts are not counted, since the server may
    // refuse the names.
    EXPECT_TRUE(DrawUntil([&] { return stress.botCountTxt->Text().starts_with("0\n"); })) << stress.statsTxt->Text();
}

// Linux lists each thread of the process as one entry in this folder.
int CountThreads() {
    const fs::directory_iterator tasks{"/proc/self/task"};
    return static_cast<int>(std::distance(fs::begin(tasks), fs::end(tasks)));
}

TEST_F(DevtoolsTest, BotsThatFailStayListedAsWaitingUntilTheScreenIsDestroyed) {
    // Shared, since the log outlives the test's body.
    const auto errors = std::make_shared<int>(0);
    World::Get<Logger>().sink = [errors](LogLevel, std::string_view line) {
        *errors += line.starts_with("HTTP Error : 404");
    };
    // Changed after the fixture has logged in, so the player's login works and the bots' requests
    // end in 404.
    World::Get<BuildSettings>().appUrl += "/nowhere";
    Play("tap StressButton\ntap StartStress");
    const auto& stress = TheOnly<DevStress>();
    ASSERT_TRUE(DrawUntil([&] { return *errors == DevStress::BOT_COUNT; })) << *errors;
    // Time passes after the last error, so a bot that was dropped late would show in the texts
    // below.
    Play("run 1");
    EXPECT_EQ(stress.statsTxt->Text(), fmt::format("Request : {}\n", DevStress::BOT_COUNT));
    EXPECT_TRUE(stress.botCountTxt->Text().starts_with(fmt::format("{}\n", DevStress::BOT_COUNT)));

    // Closing the screen only hides it: `stress` must stay valid, and its bots stay listed when it
    // opens again.
    Play("key Escape\nwait gone DevStress\ntap StressButton\nrun 1");
    EXPECT_EQ(stress.statsTxt->Text(), fmt::format("Request : {}\n", DevStress::BOT_COUNT));
    EXPECT_GE(CountThreads(), DevStress::BOT_COUNT);

    // Going to another scene destroys the screen, so `stress` must not be used from here on. The
    // fall in threads shows that the bots' threads have ended.
    Play("key Escape\nwait gone DevStress\ntap DevUnit\nwait scene DevUnit");
    EXPECT_LT(CountThreads(), DevStress::BOT_COUNT);
}

}  // namespace
}  // namespace Vorn
