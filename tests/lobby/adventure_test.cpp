#include <gmock/gmock.h>

#include "frame/scene_mgr.h"
#include "lobby/adventure/stages.h"
#include "session/session_mgr.h"
#include "tests/drive/commands.h"

namespace Vorn {
namespace {

using Drive::Play;

StageWidget& ShownStage(const std::string& cell) {
    return *World::Get<Scenes>().Find(cell)->GetAllInChildren<StageWidget>().at(0);
}

TEST(AdventureStages, ListAStageThatTheTablesDoNotKnowWithoutItsNameAndChest) {
    Drive::Driver driver{{.seed = 1}};
    Play(driver, "server account veteran\nserver stages 2\nlogin\nwait gone DisplayWindow");
    AdventureInfo& adventure = *SessionMgr::Instance()->AdventureInfoList.at(0);
    adventure.StageInfo.push_back(StageInfo{.Seq = 999, .StageID = 987654});
    Play(driver, "tap AdventureButton/Button\ntap GroupCellView0/GroupWidget/Details/groupButton\nrun 0.5");

    EXPECT_EQ(World::Get<Scenes>().Find("StagePanel")->Get<StageList>()->GetNumberOfCells(),
              std::ssize(adventure.StageInfo));
    StageWidget& unknown = ShownStage("StageCellView0");
    EXPECT_EQ(unknown.stageName->Text(), "");
    EXPECT_FALSE(unknown.chestButton->GetObject().IsActive());
    EXPECT_NE(ShownStage("StageCellView1").stageName->Text(), "");

    // It has nothing to fight.
    Play(driver, "tap StageCellView0/StageWidget/stageButton\nrun 2\nexpect scene Lobby\nexpect screen StagePanel");
    EXPECT_FALSE(SceneMgr::Instance()->IsLoading());
}

}  // namespace
}  // namespace Vorn
