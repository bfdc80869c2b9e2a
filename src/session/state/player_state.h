#pragma once

#include <deque>
#include <optional>

#include "protocol/envelope.h"
#include "protocol/game_data.h"
#include "session/lobby_topics.h"

namespace Vorn {

// The client's copy of what the server keeps of the player, and the questions that screens ask of it. The lists hold no
// absent record. A merge replaces records rather than changing them, so look them up again in OnRefresh.
class PlayerState {
public:
    // These outlast a logout.
    Ref<UserInfo> sessionUserInfo;
    Ref<Protocols::AccountInfo> AccountInfo;
    Ref<UserDeckInfo> PlayerDeck;  // As the server has it; the battle is fought with this one.
    Ref<SeasonDescInfo> SeasonInfo;
    Ref<Protocols::ShopBuyInfo> ShopBuyInfo;
    Ref<ShopTreasureInfo> LegendaryTreasureInfo;
    Ref<ChestInfo> CrownInfo;
    Ref<ChestInfo> RainbowInfo;
    List<Ref<ShopTreasureInfo>> UnitPackInfoList;
    List<Ref<BoosterInfo>> BoosterInfoList;
    List<Ref<CashBuyInfo>> CashBuyInfoList;

    // These do not.
    List<Ref<UnitInfo>> UnitInfoList;
    List<Ref<TowerInfo>> TowerInfoList;
    List<Ref<TreasureInfo>> TreasureInfoList;  // One for each slot.
    List<Ref<QuestInfo>> QuestInfoList;
    List<Ref<MissionInfo>> MissionInfoList;
    List<Ref<AdventureInfo>> AdventureInfoList;
    List<Ref<ChallengeInfo>> ChallengeInfoList;
    List<Ref<UserMailInfo>> MailInfoList;
    List<Ref<GiftInfo>> GiftInfoList;
    std::deque<Ref<DisplayInfo>> DisplayInfoList;

    // An int64_t is a Seq and an int a group.
    Ref<UnitInfo> GetUnitInfo(int64_t seq) const;
    Ref<UnitInfo> GetUnitInfo(int group) const;
    Ref<TowerInfo> GetTowerInfo(int64_t seq) const;
    Ref<TowerInfo> GetTowerInfo(int groupId) const;
    void AddUnitInfo(const List<Ref<UnitInfo>>& units);
    void UpdateUnitInfo(const List<Ref<UnitInfo>>& units);

    Ref<TreasureInfo> GetTreasureInfo(int64_t seq) const;
    int GetTreasureSlotCount() const { return static_cast<int>(TreasureInfoList.size()); }
    int GetTreasureCount() const;
    int GetTreasureUnlockedCount() const;
    bool IsTreasureUnlocking() const;
    bool IsTreasureUnlocking(int64_t seq) const;
    bool HasEmptyTreasureSlot() const { return GetTreasureCount() < GetTreasureSlotCount(); }
    bool IsTreasureSlotBuyable() const;

    Ref<QuestInfo> GetQuestInfo(int64_t seq) const;
    int GetAchievementRewardCount() const;
    Ref<MissionInfo> GetMissionInfo(int64_t seq) const;
    Ref<MissionInfo> GetMissionInfo() const;
    Ref<QuestInfo> GetMissionQuestInfo(int idx) const { return GetMissionInfo()->QuestInfo.ValueAt(idx); }
    int GetMissionCount() const;
    int GetMissionFinishedCount() const;
    int GetMissionRewardCount() const;
    Ref<AdventureInfo> GetAdventureInfo(int64_t seq) const;
    bool HasAdventureReward() const;
    Ref<ChallengeInfo> GetChallengeInfo(int64_t seq) const;
    Ref<ChallengeInfo> GetChallengeInfo() const;
    // The server keeps no record of a challenge's stages.
    Ref<StageInfo> GetChallengeStageInfo(int /*idx*/) const { return nullptr; }
    bool HasChallengeReward() const;

    Ref<ShopTreasureInfo> GetUnitPackInfo(int64_t seq) const;
    Ref<BoosterInfo> GetBoosterInfo(int id) const;
    bool IsBoosted(BoosterType type) const;
    Ref<CashBuyInfo> GetCashBuyInfo(int id) const;
    Ref<UserMailInfo> GetMailInfo(int64_t seq) const;
    int GetUncheckedMailCount() const;
    int GetCheckedMailCount() const;
    Ref<GiftInfo> GetGiftInfo(std::string_view id) const;
    int GetGiftCount() const;

    // Nothing without a player record, or for a type that cannot be paid with.
    std::optional<int> GetHeldAmount(ResourceType type) const;
    bool HasResource(ResourceType type, int amount) const;
    bool HasResource(const Ref<Resource>& res) const { return HasResource(res->Type, res->Amount); }
    bool HasCash(int amount) const { return HasResource(ResourceType::Cash, amount); }
    bool HasMoney(int amount) const { return HasResource(ResourceType::Money, amount); }
    bool HasKey(int amount) const { return HasResource(ResourceType::Key, amount); }
    bool HasRed(int amount) const { return HasResource(ResourceType::RedEnergy, amount); }
    bool HasBlue(int amount) const { return HasResource(ResourceType::BlueEnergy, amount); }
    bool HasGreen(int amount) const { return HasResource(ResourceType::GreenEnergy, amount); }
    bool HasYellow(int amount) const { return HasResource(ResourceType::YellowEnergy, amount); }
    bool HasPurple(int amount) const { return HasResource(ResourceType::PurpleEnergy, amount); }

    // What it costs to cover a shortage or skip a wait, rounded up.
    int ShortageToCash(const Ref<Resource>& res) const;
    static int TimeToKey(int sec);
    static int ChallengeTimeToKey(int sec);
    static int AdventureTimeToKey(int sec);
    static int TimeToCash(int sec);
    static int ShopTimeToCash(int sec);

    bool IsBattlePossible() const;
    bool IsBlitzPossible() const { return true; }
    bool IsAdventurePossible() const;
    bool IsChallengePossible() const;
    bool IsPossibleAdv() const { return IsAdventurePossible(); }
    bool IsPossibleChg() const { return IsChallengePossible(); }

    bool IsTutorial() const { return GetTutorialStageID() > 0; }
    bool IsFirstToturial() const;
    int GetTutorialStageID() const { return sessionUserInfo->TutorialStageId; }
    bool NeedGuide(GuideType type) const;
    bool NeedName() const { return sessionUserInfo->SendNameReq; }
    float GetPps() const;
    Ref<LeagueData> GetUserLeagueData() const;
    Ref<RegionData> GetCurrentRegionData() const;
    std::string GetPlayerLeagueMap() const { return GetLeagueMap(sessionUserInfo); }
    static std::string GetLeagueMap(const Ref<UserInfo>& info);

    bool IsAccountUnited() const { return !FacebookId().empty(); }
    bool IsAccountRewarded() const { return sessionUserInfo->FacebookReward; }
    bool IsReviewed() const { return sessionUserInfo->GoogleReview; }
    std::string FacebookId() const { return AccountInfo->FacebookId; }
    std::string FacebookName() const { return AccountInfo->FacebookName; }
    std::string FacebookEmail() const { return AccountInfo->FacebookEmail; }
    std::string GameServiceId() const;
    std::string GameServiceName() const;

protected:
    void ClearLists();

private:
    bool HasLevel(int level) const { return sessionUserInfo && sessionUserInfo->Level >= level; }
};

}  // namespace Vorn
