/*
 * Checks how the game tables are cached on disk, digested and looked up. Start builds a new World
 * over the test's temporary folder, which plays the part of a new run of the program, and
 * StartWith also hands in tables and makes the fixture itself the manager's session. Between two
 * Starts only the files in the folder carry over. The last test needs no World and checks text
 * helpers alone.
 */
#include "gamedata/data_mgr.h"

#include <gmock/gmock.h>

#include "codec/crypto.h"
#include "engine/base/file.h"
#include "engine/device/device.h"
#include "frame/app.h"
#include "gamedata/record_helpers.h"
#include "protocol/wire.h"
#include "tests/temporary_folder.h"

namespace Vorn {
namespace {

using testing::ElementsAre;

struct DataMgrTest : testing::Test, IPlayerContext {
    // Destroys the World of the previous run before it builds the next. The data folder is set
    // before the first call of Instance, so that the manager looks for its cache in this test's
    // folder.
    DataMgr& Start() {
        world.emplace();
        World::Get<Device>().dataFolder = folder.path;
        World::Get<Logger>().enabled = false;
        return *DataMgr::Instance();
    }

    DataMgr& StartWith(GameData tables) {
        Start().SessionGameData(std::move(tables));
        DataMgr::Instance()->session = this;
        return *DataMgr::Instance();
    }

    // These answers are read from the fields when the manager asks, so a test can change blitz or
    // league after StartWith and see the effect at once.
    bool IsBlitzBattle() const override { return blitz; }
    int GetTreasureSlotCount() const override { return 4; }
    Ref<LeagueData> GetUserLeagueData() const override { return league; }

    // Declared before the World, and so destroyed after it: the folder outlasts the manager that
    // uses it.
    TemporaryFolder folder;
    std::filesystem::path cache = folder.path / "gd.dat";
    std::optional<World> world;
    bool blitz = false;
    Ref<LeagueData> league;
    const GameData ONE_UNIT{.UnitData = {UnitData{.Id = 7, .Name = "용사"}}};
};

// Follows each row, so the list must hold no nil rows. The order is kept, which lets ElementsAre
// check sorting as well as content.
std::vector<int> Ids(const auto& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->Id);
    return ids;
}

TEST_F(DataMgrTest, KeepsTablesAndDigestFromRunToRun) {
    EXPECT_EQ(Start().DataHash(), "");
    const std::string digest = StartWith(ONE_UNIT).DataHash();
    EXPECT_EQ(ReadFile(cache), Encode(ONE_UNIT));
    EXPECT_EQ(digest, Codec::Md5Hex(Encode(ONE_UNIT)));

    DataMgr& data = Start();
    // No tables are handed in on this run, so the digest and the unit can come only from the cache
    // that the run before wrote.
    data.SessionGameData(nullptr);
    EXPECT_EQ(data.DataHash(), digest);
    EXPECT_EQ(data.GetUnitData(7)->Name, "용사");
}

TEST_F(DataMgrTest, StartsEmptyFromACacheCutAnywhere) {
    const auto bytes = Encode(ONE_UNIT);
    // Tries each length from 0 to one byte short of the whole. The file is replaced before Start,
    // and each cut must count as no cache at all, with an empty digest and no units.
    for (size_t length = 0; length < bytes.size(); ++length) {
        ReplaceFile(cache, std::span(bytes).first(length));
        EXPECT_EQ(Start().DataHash(), "") << length;
        EXPECT_TRUE(DataMgr::Instance()->Units().empty());
    }
}

TEST_F(DataMgrTest, DigestsAnOlderLayoutAsItsFreshEncoding) {
    ReplaceFile(cache, std::vector<uint8_t>{0x92, 0xc0, 0x90});
    EXPECT_EQ(Start().DataHash(), Digest({.AdventureData = EMPTY_LIST}));
    // An empty list and an absent one have different digests, so the expectation above holds only
    // if the list was read as empty and not dropped.
    EXPECT_NE(Digest({.AdventureData = EMPTY_LIST}), Digest({}));
}

TEST_F(DataMgrTest, RenewsTheDigestWhenTheCacheCannotBeWritten) {
    // A folder that is not empty stands where the cache file belongs, so no file can be written
    // there or renamed over it.
    std::filesystem::create_directories(cache / "in the way");
    EXPECT_EQ(StartWith(ONE_UNIT).DataHash(), Digest(ONE_UNIT));
}

TEST_F(DataMgrTest, FindsTheFirstMatchAndNeverANilRow) {
    const DataMgr& data = StartWith(
        {.UnitData = {nullptr, UnitData{.Id = 1, .Group = 5, .Level = 2}, UnitData{.Id = 1, .Group = 6, .Level = 1}},
         .TowerData = {TowerData{.Order = 1}, TowerData{.Id = 2, .Group = 3, .Order = 2},
                       TowerData{.Id = 4, .Group = 3, .Order = 1}}});
    // Two units share Id 1, and the one earlier in the table wins. An Id of 0 must find nothing,
    // not stop at the nil row.
    EXPECT_EQ(data.GetUnitData(1)->Group, 5);
    EXPECT_FALSE(data.GetUnitData(0));
    // Group 5 has a unit only at level 2, so it has no default and the answer is 0. Group 6 has
    // one at level 1.
    EXPECT_EQ(data.GetDefaultUnitID(5), 0);
    EXPECT_EQ(data.GetDefaultUnitID(6), 1);
    EXPECT_FALSE(data.GetTowerData(0));
    EXPECT_FALSE(data.GetTowerDataByGroup(0));
    // Group 3 lists its row of Order 2 first, yet the row of Order 1 is the answer.
    EXPECT_EQ(data.GetTowerDataByGroup(3)->Id, 4);
    EXPECT_FALSE(data.GetDefaultTowerData(UnitSide::Player));
}

TEST_F(DataMgrTest, SortsALeaguesUnitsByStarCostElementAndIcon) {
    const auto unit = [](int id, int star, int cost, ElementalType element, const char* icon) {
        return UnitData{
            .Id = id, .Icon = icon, .Level = 1, .Star = star, .ElementalType = element, .Cost = cost, .LeagueId = 1};
    };
    using enum ElementalType;
    // The table runs from last to first. Unit 5 ends last for its three stars despite its low
    // cost, unit 4 follows the other two-star units for its cost of 9, and unit 1 leads as Fire
    // comes before Cold. Icon "a" goes before "B", so case is ignored. The row of level 2 is left
    // out.
    const DataMgr& data = StartWith(
        {.UnitData = {unit(5, 3, 1, Fire, "a"), unit(4, 2, 9, Fire, "a"), unit(3, 2, 5, Cold, "B"),
                      unit(2, 2, 5, Cold, "a"), unit(1, 2, 5, Fire, "z"), UnitData{.Level = 2, .LeagueId = 1}}});
    EXPECT_THAT(Ids(data.GetLeagueUnitData(1)), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(DataMgrTest, AnswersForThePlayerAndTheBattle) {
    const auto chest = [](int id, int leagueId, TreasureType type) {
        return TreasureData{.Id = id, .LeagueId = leagueId, .TreasureType = type, .TreasureGroup = TreasureGroup::Shop};
    };
    const DataMgr& data =
        StartWith({.ConstantsData = ConstantsData{BattleConstantsData{.PuzzlePlayTime = 180},
                                                  BattleConstantsData{.PuzzlePlayTime = 90}},
                   .TreasureData = {chest(1, 1, TreasureType::Gold), chest(2, 1, TreasureType::SMagical),
                                    chest(3, 2, TreasureType::Giant)},
                   .TreasureSlotData = {TreasureSlotData{4, Resource{.Amount = 40}},
                                        TreasureSlotData{5, Resource{.Amount = 50}}}});
    // The player has four slots, so the price is that of the fifth.
    EXPECT_EQ(data.GetTreasureSlotPrice()->Amount, 50);
    EXPECT_EQ(data.BattleConstants()->PuzzlePlayTime, 180);
    // Without a league there are no shop chests. With league 1, chest 3 falls out as another
    // league's and chest 1 for its type Gold, which leaves chest 2.
    EXPECT_TRUE(data.GetShopTreasures().IsNil());
    blitz = true;
    league = LeagueData{.Id = 1};
    EXPECT_EQ(data.BattleConstants()->PuzzlePlayTime, 90);
    EXPECT_THAT(Ids(data.GetShopTreasures()), ElementsAre(2));
}

TEST_F(DataMgrTest, LeavesOutSeasonRowsWithoutARealReward) {
    constexpr auto GLOBAL = SeasonRewardData::SeasonRewardType::Global;
    const DataMgr& data = StartWith(
        {.SeasonRewardData = {
             SeasonRewardData{.Id = 1, .Type = GLOBAL, .Rewards = {Resource{}, nullptr}},
             SeasonRewardData{.Id = 2, .Type = GLOBAL, .Rewards = {Resource{}, Resource{ResourceType::Key}}}}});
    // A default Resource and a nil one both count as no reward, so row 1 goes. One real reward is
    // enough to keep row 2.
    EXPECT_THAT(Ids(data.GetSeasonRewardData(GLOBAL, 0)), ElementsAre(2));
}

TEST_F(DataMgrTest, TakesTheUpdateAddressFromTheTablesEvenWhenEmpty) {
    DataMgr& data = Start();
    World::Get<Device>().platform = Platform::Android;
    EXPECT_EQ(data.GetAppUpdateURL(), App::Build().androidStoreUrl);
    // Until tables arrive the address is the build's own. Once they are there their address is
    // taken as it stands, and an empty one does not fall back to the build's.
    data.SessionGameData(GameData{ConstantsData{}});
    EXPECT_EQ(data.GetAppUpdateURL(), "");
}

TEST(RecordHelpers, WritePricesAndChestContents) {
    const Resource gold{ResourceType::Money, 0, 250};
    EXPECT_EQ(Helpers::PriceToSell(gold, true), "<#00FF00>+<#FFFFFF>250<sprite index=2>");
    EXPECT_EQ(Helpers::PriceToSell(gold, false, false), "<#FF0000><#FFFFFF>250<sprite index=2>");
    EXPECT_EQ(Helpers::PriceToGet(Resource{ResourceType::Trophy, 0, 1}), "");
    const auto stars = [](int count) {
        return fmt::format("{}", fmt::join(std::vector<std::string>(count, "<sprite index=6>"), ""));
    };
    // A rarity without a count, here three stars, gets no entry, and a fraction is written as it
    // is.
    EXPECT_EQ(Helpers::ChestUnitContentStr(TreasureData{.Star2 = 1, .Star4 = 2, .Star5 = 0.5f}),
              stars(2) + "x1   " + stars(4) + "x2" + stars(5) + "x0.5");
}

}  // namespace
}  // namespace Vorn
