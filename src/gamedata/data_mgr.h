#pragma once

#include "frame/singleton.h"
#include "protocol/game_data.h"
#include "protocol/state/battle.h"

namespace Vorn {

// What the look-ups that depend on the player need of the session.
class IPlayerContext {
public:
    virtual bool IsBlitzBattle() const = 0;
    virtual int GetTreasureSlotCount() const = 0;
    virtual Ref<LeagueData> GetUserLeagueData() const = 0;

protected:
    ~IPlayerContext() = default;
};

// The static tables, their cache and their digest. A look-up gives the first row that matches, or an absent one. Rows
// are shared and never changed.
class DataMgr : public Singleton<DataMgr> {
public:
    static constexpr const char* GDATA_FILENAME = "gd.dat";

    // Replaces the tables, rewrites the cache and renews the digest. An absent container changes nothing.
    void SessionGameData(Ref<GameData> tables);
    // Empty until tables have been read or received.
    const std::string& DataHash() const { return gameDataHash; }
    // Set by the session for as long as it exists.
    const IPlayerContext* session = nullptr;

    // These references last until the tables are replaced.
    const Ref<ConstantsData>& Constants() const { return gameData->ConstantsData; }
    const List<Ref<CashData>>& Cashes() const { return gameData->CashData; }
    const List<Ref<MoneyData>>& Monies() const { return gameData->MoneyData; }
    const List<Ref<TreasureData>>& Treasures() const { return gameData->TreasureData; }
    const List<Ref<TreasureSlotData>>& TreasureSlots() const { return gameData->TreasureSlotData; }
    const List<Ref<StageData>>& Stages() const { return gameData->StageData; }
    const List<Ref<TowerData>>& Towers() const { return gameData->TowerData; }
    const List<Ref<UnitData>>& Units() const { return gameData->UnitData; }
    const List<Ref<LeagueData>>& Leagues() const { return gameData->LeagueData; }
    const List<Ref<ShopSlotData>>& ShopSlots() const { return gameData->ShopSlotData; }

    // The timings of the battle about to be played.
    Ref<BattleConstantsData> BattleConstants() const;

    Ref<UnitData> GetUnitData(int id) const;
    Ref<UnitData> GetDefaultUnitData(int groupId) const;
    int GetDefaultUnitID(int groupId) const { return GetDefaultUnitData(groupId)->Id; }
    std::vector<Ref<UnitData>> GetLeagueUnitData(int leagueId) const;
    // Negative, zero or positive, by star, cost, element and icon.
    static int SortByStar(const UnitData& a, const UnitData& b);
    Ref<SkillData> GetSkillData(int id) const;

    Ref<TowerData> GetTowerData(int id) const;
    Ref<TowerData> GetTowerDataByGroup(int groupId) const;
    Ref<TowerData> GetDefaultTowerData(UnitSide side) const;
    Ref<TowerAttribData> GetTowerAttribData(int id) const;
    Ref<TowerAttribData> GetTowerAttribData(int groupId, int level) const;

    Ref<LeagueData> GetLeagueData(int id) const;
    Ref<AdventureData> GetAdventureData(int id) const;
    Ref<StageData> GetStageData(int id) const;
    Ref<ChallengeData> GetChallengeData(int id) const;
    Ref<QuestData> GetQuestData(int id) const;
    Ref<MissionData> GetMissionData(int id) const;
    Ref<RewardData> GetRewardData(int id) const;
    Ref<UserLevelData> GetUserLevelData(int level) const;
    Ref<RegionData> GetRegionData(int id) const;
    Ref<RegionData> GetNpcRegionData() const;
    std::vector<Ref<SeasonRewardData>> GetSeasonRewardData(SeasonRewardData::SeasonRewardType type, int group) const;

    Ref<TreasureData> GetTreasureData(int id) const;
    Ref<TreasureSlotData> GetTreasureSlotData(int slot) const;
    // Of the player's next slot.
    Ref<Resource> GetTreasureSlotPrice() const;
    // Nil while the player's league is unknown.
    List<Ref<TreasureData>> GetShopTreasures() const;
    Ref<ShopSlotData> GetShopSlotData(int idx) const;
    int GetShopSlotCount() const { return static_cast<int>(ShopSlots().size()); }
    Ref<BoosterData> GetBoosterData(int id) const;
    Ref<KeyChanceData> GetKeyChanceData(int id) const;

    std::string GetAppUpdateURL() const;

private:
    void OnCreated() override { LoadGameData(); }
    void LoadGameData();
    void SaveGameData();
    void CheckGameData() const;

    Ref<GameData> gameData = GameData{};
    std::string gameDataHash;
};

}  // namespace Vorn
