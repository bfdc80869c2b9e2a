/*
 * Drives the lobby's adventure window by scripts and then reads the stage widgets directly. Each
 * test starts a Driver of its own and goes the same way: log in, open the adventures, open the
 * first group. The tests cover a stage missing from the tables, the look of stages that cannot be
 * started, and what a closed window shows when it is opened again.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "frame/kit/theme.h"
#include "frame/scene_mgr.h"
#include "lobby/adventure/stages.h"
#include "session/session_mgr.h"
#include "tests/drive/commands.h"
#include "tests/found.h"

namespace Vorn {
namespace {

using Drive::Play;

constexpr const char* TO_STAGES = R"(server account veteran
    server stages 2
    login
    wait gone DisplayWindow
    tap AdventureButton/Button
    tap GroupCellView0/GroupWidget/Details/groupButton
    wait screen StagePanel
    run 0.5)";

// The call of at throws if the cell holds no stage widget, so a wrong cell name fails the test at
// this point.
StageWidget& ShownStage(const std::string& cell) {
    return *FindObject(cell).GetAllInChildren<StageWidget>().at(0);
}

TEST(AdventureStages, ListAStageThatTheTablesDoNotKnowWithoutItsNameAndChest) {
    Drive::Driver driver{{.seed = 1}};
    Play(driver, "server account veteran\nserver stages 2\nlogin\nwait gone DisplayWindow");
    AdventureInfo& adventure = *SessionMgr::Instance()->AdventureInfoList.at(0);
    // Added after the login and before the window opens, so the list is built with it. Though last
    // in the session's list, it is shown in the first cell, StageCellView0.
    adventure.StageInfo.push_back(StageInfo{.Seq = 999, .StageID = 987654});
    Play(driver, "tap AdventureButton/Button\ntap GroupCellView0/GroupWidget/Details/groupButton\nrun 0.5");

    EXPECT_EQ(Found(FindObject("StagePanel").Get<StageList>(), "the stage list").GetNumberOfCells(),
              std::ssize(adventure.StageInfo));
    StageWidget& unknown = ShownStage("StageCellView0");
    EXPECT_EQ(unknown.stageName->Text(), "");
    EXPECT_FALSE(unknown.chestButton->GetObject().IsActive());
    EXPECT_NE(ShownStage("StageCellView1").stageName->Text(), "");

    // Its start names no stage, which the server refuses.
    Play(driver, "tap StageCellView0/StageWidget/stageButton\nwait screen UI/OkPopup\ntap okButton\nrun 1");
    Play(driver, "expect scene Lobby\nexpect screen StagePanel");
    EXPECT_FALSE(SceneMgr::Instance()->IsLoading());
}

TEST(AdventureStages, ShowEveryButtonInThePlayableLookInTheDeveloperBuild) {
    for (const bool dev : {false, true}) {
        Drive::Driver driver{{.dev = dev, .seed = 1}};
        Play(driver, TO_STAGES);
        // The picture, and whether it is drawn grey.
        const auto look = [](const std::string& cell) {
            Object& face = *ShownStage(cell).stageButton->face;
            // A face without a group counts as not grey.
            const CanvasGroup* group = face.Get<CanvasGroup>();
            const Sprite& sprite = Found(face.Get<Image>(), "its image").sprite;
            return std::pair{sprite ? sprite->name : "", group && group->grey};
        };
        EXPECT_EQ(look("StageCellView0"), std::pair(std::string{Theme::SpriteOf(Tone::Confirm)}, false)) << dev;
        EXPECT_EQ(look("StageCellView1"),
                  std::pair(std::string{Theme::SpriteOf(dev ? Tone::Confirm : Tone::Muted)}, false))
            << dev;
        // The developer build changes only the look: the second stage's button stays disabled in
        // both builds.
        Play(driver, "expect disabled StageCellView1/StageWidget/stageButton");
    }
}

TEST(AdventureStages, AWindowClosedOnAnAdventuresStagesOpensOnThemAgain) {
    Drive::Driver driver{{.seed = 1}};
    Play(driver, TO_STAGES);
    Play(driver, "key Escape\nwait gone StageWindow\ntap AdventureButton/Button\nrun 0.5");
    // The group list stays hidden on the second opening, and one step back still leads to it.
    Play(driver, "expect screen StagePanel\nexpect gone GroupPanel\ntap BackButton\nrun 0.5\nexpect screen GroupPanel");
}

}  // namespace
}  // namespace Vorn
