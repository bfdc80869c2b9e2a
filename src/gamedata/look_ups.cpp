/*
 * Searches the static tables held in gameData. Look-ups by a single key pass the key field to
 * FindRow, while those with several conditions give a predicate to FindRowIf for one row or to
 * RowsWhere for a list. BattleConstants, GetTreasureSlotPrice and GetShopTreasures also depend on
 * the session, and give an absent value or an empty list while there is none.
 */
#include <cctype>
#include <tuple>

#include "engine/device/device.h"
#include "frame/app.h"
#include "gamedata/data_mgr.h"
#include "gamedata/rows.h"

namespace Vorn {
namespace {

// Orders icon names as a dictionary does: signs, digits, then letters of either case.
std::string CollationKey(std::string text) {
    constexpr char FIRST_SIGN = '\x01';
    for (char& letter : text) {
        // In ASCII the underscore comes after digits and capitals, so it is replaced by a
        // character below both: "A_1" then sorts before "a1". The cast is needed because tolower
        // does not accept negative values, which a plain char may hold.
        letter = letter == '_' ? FIRST_SIGN : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return text;
}

}  // namespace

Ref<UnitData> DataMgr::GetUnitData(int id) const {
    return FindRow(gameData->UnitData, &UnitData::Id, id);
}

Ref<SkillData> DataMgr::GetSkillData(int id) const {
    return FindRow(gameData->SkillData, &SkillData::Id, id);
}

Ref<TowerAttribData> DataMgr::GetTowerAttribData(int id) const {
    return FindRow(gameData->TowerAttribData, &TowerAttribData::Id, id);
}

Ref<LeagueData> DataMgr::GetLeagueData(int id) const {
    return FindRow(gameData->LeagueData, &LeagueData::Id, id);
}

Ref<AdventureData> DataMgr::GetAdventureData(int id) const {
    return FindRow(gameData->AdventureData, &AdventureData::Id, id);
}

Ref<StageData> DataMgr::GetStageData(int id) const {
    return FindRow(gameData->StageData, &StageData::Id, id);
}

Ref<ChallengeData> DataMgr::GetChallengeData(int id) const {
    return FindRow(gameData->ChallengeData, &ChallengeData::Id, id);
}

Ref<QuestData> DataMgr::GetQuestData(int id) const {
    return FindRow(gameData->QuestData, &QuestData::Id, id);
}

Ref<MissionData> DataMgr::GetMissionData(int id) const {
    return FindRow(gameData->MissionData, &MissionData::Id, id);
}

Ref<RewardData> DataMgr::GetRewardData(int id) const {
    return FindRow(gameData->RewardData, &RewardData::Id, id);
}

Ref<UserLevelData> DataMgr::GetUserLevelData(int level) const {
    // The key is the level itself, not an id.
    return FindRow(gameData->UserLevelData, &UserLevelData::Level, level);
}

Ref<RegionData> DataMgr::GetRegionData(int id) const {
    return FindRow(gameData->RegionData, &RegionData::Id, id);
}

Ref<TreasureData> DataMgr::GetTreasureData(int id) const {
    return FindRow(gameData->TreasureData, &TreasureData::Id, id);
}

Ref<TreasureSlotData> DataMgr::GetTreasureSlotData(int slot) const {
    return FindRow(gameData->TreasureSlotData, &TreasureSlotData::Slot, slot);
}

Ref<ShopSlotData> DataMgr::GetShopSlotData(int idx) const {
    return FindRow(gameData->ShopSlotData, &ShopSlotData::Slot, idx);
}

Ref<BoosterData> DataMgr::GetBoosterData(int id) const {
    return FindRow(gameData->BoosterData, &BoosterData::Id, id);
}

Ref<KeyChanceData> DataMgr::GetKeyChanceData(int id) const {
    return FindRow(gameData->KeyChanceData, &KeyChanceData::Id, id);
}

Ref<BattleConstantsData> DataMgr::BattleConstants() const {
    if (!session) return nullptr;
    return session->IsBlitzBattle() ? Constants()->Blitz : Constants()->Normal;
}

Ref<UnitData> DataMgr::GetDefaultUnitData(int groupId) const {
    // The row of level 1 stands for the whole group, and GetDefaultUnitID takes its id.
    return FindRowIf(Units(), [=](const UnitData& unit) { return unit.Group == groupId && unit.Level == 1; });
}

std::vector<Ref<UnitData>> DataMgr::GetLeagueUnitData(int leagueId) const {
    auto units = RowsWhere(Units(), [=](const UnitData& unit) { return unit.LeagueId == leagueId && unit.Level == 1; });
    // The sort is stable, so units with equal keys stay in the order of the table.
    std::ranges::stable_sort(units, [](const auto& a, const auto& b) { return SortByStar(*a, *b) < 0; });
    return units;
}

int DataMgr::SortByStar(const UnitData& a, const UnitData& b) {
    const auto key = [](const UnitData& unit) {
        // Compared from left to right, each field counting only when the ones before it are equal:
        // 2 stars at cost 9 come before 3 stars at cost 1.
        return std::tuple(unit.Star, unit.Cost, unit.ElementalType, CollationKey(unit.Icon));
    };
    const auto order = key(a) <=> key(b);
    // Greater gives 1 - 0 = 1, less gives 0 - 1 = -1, and equal gives 0.
    return (order > 0) - (order < 0);  // NOLINT(modernize-use-nullptr): a comparison with 0, not a pointer
}

Ref<TowerData> DataMgr::GetTowerData(int id) const {
    // An id of 0 stands for no tower and is not searched for.
    return id == 0 ? nullptr : FindRow(Towers(), &TowerData::Id, id);
}

Ref<TowerData> DataMgr::GetTowerDataByGroup(int groupId) const {
    if (groupId == 0) return nullptr;
    // Within a group, the row whose Order is 1 represents it.
    return FindRowIf(Towers(), [=](const TowerData& tower) { return tower.Group == groupId && tower.Order == 1; });
}

Ref<TowerData> DataMgr::GetDefaultTowerData(UnitSide side) const {
    // Any side but Player gets the red tower. A constant of 0 gives an absent row, by the rule in
    // GetTowerData.
    return GetTowerData(side == UnitSide::Player ? Constants()->DefaultBlueTowerId : Constants()->DefaultRedTowerId);
}

Ref<TowerAttribData> DataMgr::GetTowerAttribData(int groupId, int level) const {
    return FindRowIf(gameData->TowerAttribData,
                     [=](const TowerAttribData& row) { return row.Group == groupId && row.Level == level; });
}

Ref<RegionData> DataMgr::GetNpcRegionData() const {
    return Constants() ? GetRegionData(Constants()->NpcRegionId) : nullptr;
}

std::vector<Ref<SeasonRewardData>> DataMgr::GetSeasonRewardData(SeasonRewardData::SeasonRewardType type,
                                                                int group) const {
    const auto isReward = [](const Resource& reward) { return reward.Type != ResourceType::Invalid; };
    return RowsWhere(gameData->SeasonRewardData, [&](const SeasonRewardData& row) {
        // A row is kept only if at least one of its rewards has a type other than Invalid.
        return row.Type == type && row.Group == group && FindRowIf(row.Rewards, isReward);
    });
}

Ref<Resource> DataMgr::GetTreasureSlotPrice() const {
    // With 4 slots, the price comes from the row of slot 5.
    return session ? GetTreasureSlotData(session->GetTreasureSlotCount() + 1)->Price : nullptr;
}

List<Ref<TreasureData>> DataMgr::GetShopTreasures() const {
    const auto league = session ? session->GetUserLeagueData() : nullptr;
    if (!league) return {};
    // The type is tested as a range, so it depends on the order of the enum: a type inserted
    // between Giant and SMagical would appear in the shop as well.
    return RowsWhere(Treasures(), [&](const TreasureData& chest) {
        return chest.LeagueId == league->Id && chest.TreasureGroup == TreasureGroup::Shop &&
               chest.TreasureType >= TreasureType::Giant && chest.TreasureType <= TreasureType::SMagical;
    });
}

std::string DataMgr::GetAppUpdateURL() const {
    const BuildSettings& build = App::Build();
    switch (World::Get<Device>().platform) {
        // The tables take precedence, and the build's own settings serve only while there are no
        // constants. An empty address in the tables is returned as it is.
        case Platform::Android: return Constants() ? Constants()->UpdateUrlAndroid : build.androidStoreUrl;
        case Platform::Ios: return Constants() ? Constants()->UpdateUrlIos : build.iosStoreUrl;
        default: return build.homeUrl;
    }
}

}  // namespace Vorn
