#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "gamedata/data_mgr.h"
#include "lobby/hub/lobby.h"
#include "lobby/towers/tower_detail.h"
#include "tests/drive/commands.h"
#include "tests/found.h"

namespace Vorn {
namespace {

// The tower page has an effect for each energy; the tower list's cells have none, and so no sound either.
TEST(TowerUpgradeFx, SoundsOnlyWhereItsEffectsAre) {
    Drive::Driver driver{{.seed = 1}};
    Drive::Play(driver, "server account veteran\nlogin\nwait gone DisplayWindow\ntap Tabs/TowerMenu\nrun 1");
    int sounds = 0;
    World::Get<Audio>().onPlayed.Add(Lobby::Instance(), [&](std::string_view sound) { sounds += sound == "upgrade"; });
    const auto detailsIn = [](std::string_view name) { return FindObject(name).GetAllInChildren<TowerDetailWidget>(); };

    detailsIn("TowerInfoPanel").at(0)->UpgradeFx(1);
    EXPECT_EQ(sounds, 1);
    Drive::Play(driver, "tap TowerListButton\nwait screen TowerListWindow\nrun 1");
    const auto cells = detailsIn("TowerListWindow");
    ASSERT_THAT(cells, testing::Not(testing::IsEmpty()));
    for (TowerDetailWidget* cell : cells) cell->UpgradeFx(1);
    EXPECT_EQ(sounds, 1);
}

// A list cell that showed a tower ready to evolve is used again for a family that is not owned: it must not offer to
// evolve that one.
TEST(TowerListCell, OffersToEvolveOnlyAnOwnedTower) {
    Drive::Driver driver{{.seed = 1}};
    Drive::Play(driver, "server account veteran\nlogin\nwait gone DisplayWindow\ntap Tabs/TowerMenu\nrun 1");
    Drive::Play(driver, "tap TowerListButton\nwait screen TowerListWindow\nrun 1");
    TowerDetailWidget& cell = *FindObject("TowerListWindow").GetAllInChildren<TowerDetailWidget>().at(0);
    const auto& towers = DataMgr::Instance()->Towers();
    const auto evolving = std::ranges::find_if(towers, [](const auto& row) { return row->NextId > 0; });
    ASSERT_NE(evolving, towers.end());

    // Without attributes a tower counts as at its top.
    cell.SetInfo(TowerInfo{.Seq = 1, .TowerId = (*evolving)->Id});
    EXPECT_TRUE(cell.towerEvolveButton->GetObject().IsActive());
    cell.SetData(*evolving);
    EXPECT_FALSE(cell.towerEvolveButton->GetObject().IsActive());
}

}  // namespace
}  // namespace Vorn
