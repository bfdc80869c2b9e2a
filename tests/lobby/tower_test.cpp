#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "lobby/hub/lobby.h"
#include "lobby/towers/tower_detail.h"
#include "tests/drive/commands.h"

namespace Vorn {
namespace {

// The tower page has an effect for each energy; the tower list's cells have none, and so no sound either.
TEST(TowerUpgradeFx, SoundsOnlyWhereItsEffectsAre) {
    Drive::Driver driver{{.seed = 1}};
    Drive::Play(driver, "server account veteran\nlogin\nwait gone DisplayWindow\ntap Tabs/TowerMenu\nrun 1");
    int sounds = 0;
    World::Get<Audio>().onPlayed.Add(Lobby::Instance(), [&](std::string_view sound) { sounds += sound == "upgrade"; });
    const auto detailsIn = [](std::string_view name) {
        return World::Get<Scenes>().Find(name)->GetAllInChildren<TowerDetailWidget>();
    };

    detailsIn("TowerInfoPanel").at(0)->UpgradeFx(1);
    EXPECT_EQ(sounds, 1);
    Drive::Play(driver, "tap TowerListButton\nwait screen TowerListWindow\nrun 1");
    const auto cells = detailsIn("TowerListWindow");
    ASSERT_THAT(cells, testing::Not(testing::IsEmpty()));
    for (TowerDetailWidget* cell : cells) cell->UpgradeFx(1);
    EXPECT_EQ(sounds, 1);
}

}  // namespace
}  // namespace Vorn
