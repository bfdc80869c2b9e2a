/*
 * Starts a server on broken copies of the shipped tables and reads its complaint, then checks the
 * shipped tables themselves against the texts and files that they name. Each broken copy lives in
 * its own temporary folder and differs in one value, so the complaint can only be about that
 * value. The checks on content share a fixture that merges the text files into one object of
 * terms. They pass columns as pointers to members, so that one helper serves rows of different
 * types.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/server/fixture.h"

namespace Vorn::Server {
namespace {

using nlohmann::json;

// What the server says to the shipped tables with one value replaced.
std::string ComplaintAbout(const std::string& table, const std::string& place, const json& value) {
    TemporaryFolder folder;
    std::filesystem::copy(ProgramFolder() / "Tables", folder.path);
    const auto file = folder.path / (table + ".json");
    // The temporary stream closes the file at the end of this statement, before it is opened again
    // for writing; the one that writes is likewise flushed and closed before the server reads.
    json rows = json::parse(std::ifstream(file));
    // A pointer counts rows from 0 and a complaint from 1, so "/2/Hp" is expected back as row 3.
    // An empty pointer is the whole document, so the list of quests becomes the number 5.
    rows[json::json_pointer(place)] = value;
    std::ofstream(file) << rows;
    try {
        LocalServer server({.dataDir = folder.path, .tablesDir = folder.path});
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    // The server started after all. The empty string matches none of the expected patterns, so the
    // case fails.
    return {};
}

TEST(ServerTables, AMalformedOneStopsTheServerWithItsFileRowAndMember) {
    const std::tuple<const char*, const char*, json, const char*> cases[] = {
        {"UnitData", "/2/Hp", "much", "UnitData.json, row 3.*Hp"},
        {"SkillData", "/0/DamageType", "Sticky", "SkillData.json, row 1.*DamageType"},
        {"LeagueData", "/1/Colour", 1, "LeagueData.json, row 2.*Colour"},
        {"UnitData", "/1/Id", 101, "UnitData.json, row .*Id"},
        {"UnitData", "/4/SkillIDs/0", 777, "UnitData.json, row 5: SkillIDs names 777"},
        {"StageData", "/0/TowerLevel", 99, "StageData.json, row 1: TowerLevel"},
        {"RewardData", "/0/Rewards/0/Id", 777, "RewardData.json, row 1: Rewards names 777"},
        {"ConstantsData", "/MoneyPerCash", 0, "ConstantsData.json: MoneyPerCash"},
        {"QuestData", "", 5, "QuestData.json: expected a list"}};
    for (const auto& [table, place, value, complaint] : cases) {
        EXPECT_THAT(ComplaintAbout(table, place, value), testing::ContainsRegex(complaint));
    }
}

class ShippedContent : public testing::Test {
protected:
    ShippedContent() {
        // The terms begin as null, which the first update turns into an object. Of a term that
        // stands in two files the one read last is kept, and the order of a directory is
        // unspecified.
        for (const auto& file : std::filesystem::directory_iterator(resources / "Texts")) {
            if (file.path().extension() == ".json") terms.update(json::parse(std::ifstream(file.path())));
        }
    }

    template <class Row>
    void ExpectTerms(const List<Ref<Row>>& rows, const std::string& category, auto... members) {
        // Unfolds to one check for each member of each row: "Unit/" with Name and Desc looks up
        // two terms for every unit.
        for (const auto& row : rows) (ExpectTerm(category + (*row).*members), ...);
    }

    void ExpectTerm(const std::string& name) {
        // Indexing adds a missing term as null, which contains neither language, so the check
        // fails without throwing. The added nulls go no further than the running test, as each
        // test gets a fixture of its own.
        EXPECT_TRUE(terms[name].contains("en") && terms[name].contains("ko")) << name;
    }

    template <class Row>
    void ExpectFiles(const List<Ref<Row>>& rows, const std::string& folder, String Row::*member,
                     const char* extension) {
        for (const auto& row : rows) {
            // The extension is joined to the name first, so a dot within the name is kept.
            auto file = resources / folder / ((*row).*member + extension);
            EXPECT_TRUE(std::filesystem::exists(file)) << file;
        }
    }

    const std::filesystem::path resources = ProgramFolder() / "Assets/_GAME/Resources";
    const Tables& tables = ShippedTables();
    json terms;
};

TEST_F(ShippedContent, NamesOnlyTermsThatExistInBothLanguages) {
    ExpectTerms(tables.UnitData, "Unit/", &UnitData::Name, &UnitData::Desc);
    ExpectTerms(tables.TowerData, "Tower/", &TowerData::Name, &TowerData::Desc);
    ExpectTerms(tables.TowerAttribData, "Tower/", &TowerAttribData::Name);
    ExpectTerms(tables.LeagueData, "UI/", &LeagueData::Name);
    ExpectTerms(tables.StageData, "UI/", &StageData::GroupName, &StageData::NpcName);
    // Only an adventure's stages are listed by their terms; a challenge's are listed by their names as they stand.
    for (const auto& adventure : tables.AdventureData) {
        for (const int stage : adventure->StageIds) ExpectTerm("UI/" + ById(tables.StageData, stage).Name);
    }
    ExpectTerms(tables.TreasureData, "UI/", &TreasureData::Name, &TreasureData::Grade);
    ExpectTerms(tables.BoosterData, "UI/", &BoosterData::Name, &BoosterData::Desc);
    // No category is put in front here, so the name must be the whole term.
    ExpectTerms(tables.MoneyData, "", &MoneyData::Name);
    ExpectTerms(tables.QuestData, "Quest/", &QuestData::Desc);
    ExpectTerms(tables.WelcomeMail, "Mail/", &UserMailInfo::Title, &UserMailInfo::Content);
    for (const auto& opponent : tables.Opponents) ExpectTerm("UI/" + opponent->UserInfo->Name);
}

// A ranking shows a player's name as it stands, while a name plate reads a computer's player by its term: the two
// agree only where the term reads as the name in every language. A challenge's stages are listed as they stand, so a
// term of such a name would be read by nothing, and a translation in it would never show.
TEST_F(ShippedContent, NamesWhatItShowsAsItStandsInEveryLanguageAlike) {
    const auto expectReadsAsItself = [&](const std::string& name) {
        // Whole objects are compared, so a missing term, a missing language and an additional one
        // all fail. The outer parentheses keep the macro from splitting its arguments at the
        // commas within the braces.
        EXPECT_EQ(terms["UI/" + name], (json{{"en", name}, {"ko", name}})) << name;
    };
    for (const auto& opponent : tables.Opponents) expectReadsAsItself(opponent->UserInfo->Name);
    for (const auto& stage : tables.StageData) {
        if (stage->Type != StageData::StageType::Challenge) continue;
        EXPECT_FALSE(terms.contains("UI/" + stage->Name)) << stage->Name;
    }
}

TEST_F(ShippedContent, NamesOnlyPicturesAndModelsThatExist) {
    ExpectFiles(tables.UnitData, "Unit/model", &UnitData::ModelName, ".glb");
    ExpectFiles(tables.TowerData, "Tower/model", &TowerData::ModelName, ".glb");
    ExpectFiles(tables.TreasureData, "Prop", &TreasureData::ModelName, ".glb");
    ExpectFiles(tables.TowerAttribData, "UI/icon", &TowerAttribData::Icon, ".svg");
    ExpectFiles(tables.LeagueData, "UI/icon", &LeagueData::Icon, ".svg");
    ExpectFiles(tables.CashData, "UI/icon", &CashData::Icon, ".svg");
    ExpectFiles(tables.MoneyData, "UI/icon", &MoneyData::Icon, ".svg");
    ExpectFiles(tables.BoosterData, "UI/icon", &BoosterData::Icon, ".svg");
    ExpectFiles(tables.RegionData, "UI/flag", &RegionData::Icon, ".svg");
}

}  // namespace
}  // namespace Vorn::Server
