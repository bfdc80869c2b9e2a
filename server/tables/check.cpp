/*
 * Refuses game tables whose rows do not fit together, by throwing std::runtime_error at the first
 * fault. CheckTables makes a Checker for a single pass: Run hands the tables to CheckEach, which
 * notes the row in hand and calls the Check overload for its type. The overloads look ids up in
 * the loaded tables and report through Expect, which puts the noted place before the message. So
 * place has to be set before a row is checked. Nothing is read from disk here; folder serves the
 * messages alone.
 */
#include "server/tables/check.h"

#include <set>

#include <fmt/format.h>

namespace Vorn::Server {
namespace {

class Checker {
public:
    Checker(const Tables& tables, std::filesystem::path folder) : tables(tables), folder(std::move(folder)) {}

    // Lookups go to tables that are already loaded, so a row may name one in a table that is
    // checked later. The order here settles only which fault is reported first.
    void Run() {
        place = folder / "ConstantsData.json";
        Check(*tables.ConstantsData);
        CheckEach("UnitData", tables.UnitData);
        CheckEach("SkillData", tables.SkillData);
        CheckEach("TowerData", tables.TowerData);
        CheckEach("TowerAttribData", tables.TowerAttribData);
        CheckEach("LeagueData", tables.LeagueData);
        CheckEach("StageData", tables.StageData);
        CheckEach("AdventureData", tables.AdventureData);
        CheckEach("ChallengeData", tables.ChallengeData);
        CheckEach("ChallengeMatchData", tables.ChallengeMatchData);
        CheckEach("TreasureData", tables.TreasureData);
        CheckEach("RewardData", tables.RewardData);
        CheckEach("SeasonRewardData", tables.SeasonRewardData);
        CheckEach("UserLevelData", tables.UserLevelData);
        CheckEach("QuestData", tables.QuestData);
        CheckEach("MissionData", tables.MissionData);
        CheckEach("BoosterData", tables.BoosterData);
        CheckEach("KeyChanceData", tables.KeyChanceData);
        CheckEach("StartingResources", tables.StartingResources);
        CheckEach("WelcomeMail", tables.WelcomeMail);
        CheckEach("Opponents", tables.Opponents);
    }

private:
    // Row numbers count from 1, as they do in the errors of the Reader that loads the files. A
    // table without rows is refused before the loop.
    template <class Row>
    void CheckEach(std::string_view table, const List<Ref<Row>>& rows) {
        std::string file = folder / fmt::format("{}.json", table);
        if (rows.empty()) throw std::runtime_error(file + ": has no rows");
        std::set<int> ids;
        for (size_t index = 0; index < rows.size(); ++index) {
            const Row& row = *rows[index];
            place = fmt::format("{}, row {}", file, index + 1);
            // Find returns the first match, so a second row with the same Id would be out of its
            // reach: Ids 4, 7, 4 fail at row 3. A Resource is exempt because its Id says what is
            // given, and two rows may give the same thing.
            if constexpr (!std::same_as<Row, Resource> && requires { row.Id; }) {
                Expect(ids.insert(row.Id).second, "Id", "is taken by an earlier row");
            }
            // A row type without a Check overload is let through: SkillData has none, so its rows
            // are tested for a repeated Id and no more. Adding an overload for the type is enough
            // to have it called here.
            if constexpr (requires { Check(row); }) Check(row);
        }
    }

    void Expect(bool holds, std::string_view member, std::string_view fault) const {
        if (!holds) throw std::runtime_error(fmt::format("{}: {} {}", place, member, fault));
    }

    // Takes any row pointer, since only null matters. The message is put together only once the
    // lookup has failed, which spares the formatting for each id that is found.
    void Exists(const void* row, std::string_view member, int id) const {
        if (!row) Expect(false, member, fmt::format("names {}, which does not exist", id));
    }

    void Positive(std::string_view member, double value) const { Expect(value > 0, member, "must be above 0"); }

    template <class Row>
    void Names(std::string_view member, int id, const List<Ref<Row>>& rows) const {
        Exists(Find(rows, &Row::Id, id), member, id);
    }

    // An empty list passes, so a member that must name something needs an Expect of its own, as
    // StageIds and RewardIds have.
    void Names(std::string_view member, const List<int>& ids, const auto& rows) const {
        for (int id : ids) Names(member, id, rows);
    }

    // For members in which 0 stands for no row, such as the NextId of the last row in a chain.
    void MayName(std::string_view member, int id, const auto& rows) const {
        if (id != 0) Names(member, id, rows);
    }

    // The type decides what Id refers to. For a unit it is a group, which must have a row of level
    // 1, and not the Id of a UnitData row; for a tower or a treasure it is the row's Id. Other
    // types are not looked up.
    void Gives(std::string_view member, const Resource& item) const {
        if (item.Type == ResourceType::Unit) Exists(tables.FirstLevel(item.Id), member, item.Id);
        if (item.Type == ResourceType::Tower) Names(member, item.Id, tables.TowerData);
        if (item.Type == ResourceType::Treasure) Names(member, item.Id, tables.TreasureData);
    }

    void Gives(std::string_view member, const List<Ref<Resource>>& items) const {
        for (const auto& item : items) Gives(member, *item);
    }

    void Check(const ConstantsData& row) const {
        Names("DefaultBlueTowerId", row.DefaultBlueTowerId, tables.TowerData);
        Names("DefaultRedTowerId", row.DefaultRedTowerId, tables.TowerData);
        Names("DefaultUnitIds", row.DefaultUnitIds, tables.UnitData);
        Expect(row.DefaultUnitIds.size() == VornConstants::DECK_UNIT_COUNT, "DefaultUnitIds", "must fill a deck");
        Names("CurrentMissionID", row.CurrentMissionID, tables.MissionData);
        Names("CurrentChallengeID", row.CurrentChallengeID, tables.ChallengeData);
        Names("NpcRegionId", row.NpcRegionId, tables.RegionData);
        Names("FacebookRewardId", row.FacebookRewardId, tables.TreasureData);
        Positive("TreasureSecPerCash", row.TreasureSecPerCash);
        Positive("ShopSecPerCash", row.ShopSecPerCash);
        Positive("AdventureSecPerKey", row.AdventureSecPerKey);
        Positive("KeyPerCash", row.KeyPerCash);
        Positive("MoneyPerCash", row.MoneyPerCash);
    }

    void Check(const UnitData& row) const {
        MayName("NextId", row.NextId, tables.UnitData);
        MayName("PreviousId", row.PreviousId, tables.UnitData);
        // Holds for rows of higher levels too: a row of group 12 and level 5 passes only if group
        // 12 also has a row of level 1, the one that FirstLevel finds.
        Exists(tables.FirstLevel(row.Group), "Group", row.Group);
        Names("SkillIDs", row.SkillIDs, tables.SkillData);
        Names("LeagueId", row.LeagueId, tables.LeagueData);
    }

    void Check(const TowerData& row) const {
        MayName("NextId", row.NextId, tables.TowerData);
        MayName("LeagueLimit", row.LeagueLimit, tables.LeagueData);
        Names("SkillIds", row.SkillIds, tables.SkillData);
        // A group of 0 is an empty place. Any other must have an attribute row at level 1.
        for (int group : row.AttribGroups) {
            if (group != 0) Exists(tables.Attribute(group, 1), "AttribGroups", group);
        }
    }

    void Check(const TowerAttribData& row) const { MayName("NextId", row.NextId, tables.TowerAttribData); }

    void Check(const LeagueData& row) const {
        MayName("NextId", row.NextId, tables.LeagueData);
        MayName("PrevId", row.PrevId, tables.LeagueData);
        Names("TowerIds", row.TowerIds, tables.TowerData);
        Expect(!row.Map.empty(), "Map", "is empty");
    }

    void Check(const StageData& row) const {
        MayName("NextId", row.NextId, tables.StageData);
        Names("RewardIds", row.RewardIds, tables.RewardData);
        Expect(!row.RewardIds.empty(), "RewardIds", "is empty");
        Names("Units", row.Units, tables.UnitData);
        Names("TowerId", row.TowerId, tables.TowerData);
        // Find cannot return null here, because Names has just thrown if TowerId had no row. Keep
        // this loop below that call.
        for (int group : Find(tables.TowerData, &TowerData::Id, row.TowerId)->AttribGroups) {
            // The stage sets the level of its tower, so every group of the tower needs a row at
            // exactly that level: with TowerLevel 6, a group whose rows end at level 5 is refused.
            if (group != 0) Exists(tables.Attribute(group, row.TowerLevel), "TowerLevel", row.TowerLevel);
        }
        for (const auto& wave : row.WaveDatas) {
            // Positions count from 1: position 3 reads index 2 of Units. A 0 found there is
            // refused.
            for (int position : wave->SpawnIds) {
                Expect(row.Units.ValueAt(position - 1) != 0, "WaveDatas", "names a position outside Units");
            }
        }
    }

    void Check(const AdventureData& row) const {
        Names("RewardId", row.RewardId, tables.RewardData);
        Names("StageIds", row.StageIds, tables.StageData);
        Expect(!row.StageIds.empty(), "StageIds", "is empty");
    }

    void Check(const ChallengeData& row) const {
        for (const auto& stage : row.Stages) Names("Stages", stage->StageId, tables.StageData);
        for (const auto& step : row.Rewards) Names("Rewards", step->RewardId, tables.RewardData);
    }

    void Check(const ChallengeMatchData& row) const {
        MayName("NextId", row.NextId, tables.ChallengeMatchData);
        Names("RewardId", row.RewardId, tables.RewardData);
    }

    void Check(const TreasureData& row) const {
        MayName("LeagueId", row.LeagueId, tables.LeagueData);
        Gives("Bonus", row.Bonus);
        // A unit group like the Id of a unit Resource, with 0 for none.
        int fixed = row.TutorialFixedUnit;
        if (fixed != 0) Exists(tables.FirstLevel(fixed), "TutorialFixedUnit", fixed);
    }

    // What StartAmount means depends on StartCond: the Id of a quest, the Id of a league, or else
    // a value that is not looked up.
    void Check(const QuestData& row) const {
        Names("RewardId", row.RewardId, tables.RewardData);
        if (row.StartCond == StartCond::QuestId) Names("StartAmount", row.StartAmount, tables.QuestData);
        if (row.StartCond == StartCond::League) Names("StartAmount", row.StartAmount, tables.LeagueData);
    }

    void Check(const BattleInfo& row) const {
        Names("UserInfo.LeagueId", row.UserInfo->LeagueId, tables.LeagueData);
        Names("UserInfo.RegionId", row.UserInfo->RegionId, tables.RegionData);
        for (const auto& unit : row.UserDeck->UnitInfos) Names("UserDeck.UnitInfos", unit->UnitId, tables.UnitData);
        Names("UserDeck.TowerInfo", row.UserDeck->TowerInfo->TowerId, tables.TowerData);
        // Group and level must match in the same row: an attribute held at level 4 needs a row of
        // its group at level 4, and one at level 1 does not do.
        for (const auto& held : row.UserDeck->TowerInfo->Attribs) {
            Exists(tables.Attribute(held->Group, held->Level), "UserDeck.TowerInfo.Attribs", held->Group);
        }
    }

    void Check(const RewardData& row) const { Gives("Rewards", row.Rewards); }
    void Check(const SeasonRewardData& row) const { Gives("Rewards", row.Rewards); }
    void Check(const UserLevelData& row) const { Gives("Rewards", row.Rewards); }
    void Check(const UserMailInfo& row) const { Gives("Rewards", row.Rewards); }
    void Check(const Resource& row) const { Gives("Id", row); }
    void Check(const MissionData& row) const { Names("RewardID", row.RewardID, tables.RewardData); }
    void Check(const BoosterData& row) const { Positive("IncSpeedRate", row.IncSpeedRate); }
    // Looks at the first entry alone; a Chance of 0 in a later one passes.
    void Check(const KeyChanceData& row) const { Positive("MinScopes", row.MinScopes.ValueAt(0)->Chance); }

    // Borrowed, so the tables must outlive the Checker. CheckTables keeps to this by using a
    // temporary that is gone when it returns.
    const Tables& tables;
    std::filesystem::path folder;
    std::string place;
};

}  // namespace

void CheckTables(const Tables& tables, const std::filesystem::path& folder) {
    Checker(tables, folder).Run();
}

}  // namespace Vorn::Server
