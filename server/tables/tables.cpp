/*
 * Loads the game tables from a folder of JSON files, one file for each table, and looks up rows by
 * group and level. Tables::Load has a Reader parse and convert each file, then passes the whole
 * set to CheckTables and takes the digest last. Errors in parsing and decoding are thrown again as
 * std::runtime_error with the file, and for a list the row, in front. Any throw leaves the caller
 * without tables, so a half-filled set does not get out.
 */
#include "server/tables/tables.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "protocol/json.h"
#include "protocol/wire.h"
#include "server/tables/check.h"

namespace Vorn::Server {
namespace {

class Reader {
public:
    explicit Reader(std::filesystem::path folder) : folder(std::move(folder)) {}

    // For a file that holds one record instead of a list. The type of the member passed in picks
    // between the two overloads.
    template <class Row>
    void Read(std::string_view table, Ref<Row>& record) const {
        record = Convert<Row>(Parse(table), FileOf(table));
    }

    template <class Row>
    void Read(std::string_view table, List<Ref<Row>>& rows) const {
        nlohmann::json json = Parse(table);
        if (!json.is_array()) throw std::runtime_error(FileOf(table) + ": expected a list of rows");
        rows = EMPTY_LIST;
        // The row in hand is numbered by those already stored: with two in the list, a failure
        // names row 3. This relies on the list being emptied first.
        for (const nlohmann::json& row : json) {
            rows.push_back(Convert<Row>(row, fmt::format("{}, row {}", FileOf(table), rows.size() + 1)));
        }
    }

private:
    std::string FileOf(std::string_view table) const { return folder / fmt::format("{}.json", table); }

    nlohmann::json Parse(std::string_view table) const {
        std::ifstream file(FileOf(table));
        if (!file) throw std::runtime_error(FileOf(table) + ": cannot be read");
        try {
            return nlohmann::json::parse(file);
        } catch (const nlohmann::json::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", FileOf(table), error.what()));
        }
    }

    // Catches DecodeError alone, to put the place before its text; other exceptions pass through
    // unchanged.
    template <class Row>
    static Row Convert(const nlohmann::json& json, const std::string& place) {
        try {
            return FromJson<Row>(json);
        } catch (const DecodeError& error) {
            throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
        }
    }

    std::filesystem::path folder;
};

}  // namespace

Tables Tables::Load(const std::filesystem::path& folder) {
    Reader reader(folder);
    Tables tables;
    reader.Read("ConstantsData", tables.ConstantsData);
    reader.Read("AdventureData", tables.AdventureData);
    reader.Read("CashData", tables.CashData);
    reader.Read("UserLevelData", tables.UserLevelData);
    reader.Read("BoosterData", tables.BoosterData);
    reader.Read("ChallengeData", tables.ChallengeData);
    reader.Read("LeagueData", tables.LeagueData);
    reader.Read("MoneyData", tables.MoneyData);
    reader.Read("QuestData", tables.QuestData);
    reader.Read("RegionData", tables.RegionData);
    reader.Read("RewardData", tables.RewardData);
    reader.Read("SkillData", tables.SkillData);
    reader.Read("StageData", tables.StageData);
    reader.Read("UnitData", tables.UnitData);
    reader.Read("TowerData", tables.TowerData);
    reader.Read("TowerAttribData", tables.TowerAttribData);
    reader.Read("TreasureData", tables.TreasureData);
    reader.Read("TreasureSlotData", tables.TreasureSlotData);
    reader.Read("ShopSlotData", tables.ShopSlotData);
    reader.Read("SeasonRewardData", tables.SeasonRewardData);
    reader.Read("KeyChanceData", tables.KeyChanceData);
    reader.Read("MissionData", tables.MissionData);
    reader.Read("ChallengeMatchData", tables.ChallengeMatchData);
    reader.Read("UnitPriceData", tables.UnitPriceData);
    reader.Read("StartingResources", tables.StartingResources);
    reader.Read("WelcomeMail", tables.WelcomeMail);
    reader.Read("Opponents", tables.Opponents);
    // Has to follow every Read, since rows name ids across tables and one not yet loaded would
    // seem to lack them. The digest comes after, so it is taken only of tables that passed.
    CheckTables(tables, folder);
    tables.digest = Digest(tables);
    return tables;
}

// Inside the body UnitData is the table, not the row type. The pointer leads into that table, so
// it is good only while the table keeps the row. Null means that the group has no row of level 1,
// which the checks rely on.
const UnitData* Tables::FirstLevel(int unitGroup) const {
    auto rows = Where(UnitData, [&](const auto& row) { return row.Group == unitGroup && row.Level == 1; });
    return rows.empty() ? nullptr : rows.front();
}

// Both numbers must match in one row. Null is returned when the group exists but not at this
// level.
const TowerAttribData* Tables::Attribute(int group, int level) const {
    auto rows = Where(TowerAttribData, [&](const auto& row) { return row.Group == group && row.Level == level; });
    return rows.empty() ? nullptr : rows.front();
}

}  // namespace Vorn::Server
