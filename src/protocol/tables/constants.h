/*
 * Holds the game's tuning values in one record, with the match timings split out so that normal
 * and blitz matches can differ. Nothing here computes or checks a value; readers get the fields as
 * they were filled in. Numbers start at 0, while the Ref, List and String members have no
 * initializer and begin in their own types' default state. A 0 can therefore be a real setting or
 * a field that was never filled.
 */
#pragma once

#include "protocol/resource.h"

namespace Vorn {
inline namespace Protocols {

// The timings of one kind of match, in seconds.
struct BattleConstantsData {
    float PuzzleHintTime = 0;
    float PuzzleInitialMove = 0;
    float PuzzleSecPerMove = 0;
    float PuzzleSecPerMoveExt = 0;
    float PuzzleRefreshTime = 0;
    // Whole seconds, unlike the float timings above: assigning 90.5 here would keep 90.
    int PuzzlePlayTime = 0;
    int PuzzleExtraTime = 0;
};

// Many of these tune the server alone; the client keeps them for the digest.
struct ConstantsData {
    Ref<BattleConstantsData> Normal;
    // Has the same fields as Normal, so code can choose one of the two Refs once and read the
    // timings without asking for the mode again.
    Ref<BattleConstantsData> Blitz;
    // Dividing whole seconds by an int rate truncates: at a rate of 600, 1500 seconds give 2, not
    // 2.5. The initial 0 must not be used as a divisor.
    int TreasureSecPerCash = 0;
    int ShopSecPerCash = 0;
    Ref<Resource> CreateClanPrice;
    float GroundUnitHeight = 0;
    float AirUnitHeight = 0;
    float DashMultiply = 0;
    int DefaultBlueTowerId = 0;
    int DefaultRedTowerId = 0;
    List<int> DefaultUnitIds;
    int BasePhysicalReduction = 0;
    int KnockbackMin = 0;
    int KnockbackMax = 0;
    int FreeTreasureId = 0;
    int TestFreeTreasureId = 0;
    List<int> RewardTreasureCounts;
    int TreasureSecPerKey = 0;
    int ChallengeSecPerKey = 0;
    int KeyCoolTime = 0;
    String UpdateUrlIos;
    String UpdateUrlAndroid;
    int KeyPerCash = 0;
    // An int amount times an int rate can pass 2147483647, and signed overflow is undefined, so
    // large products need a wider type.
    int MoneyPerCash = 0;
    float PuzzleBeginnerMax = 0;
    float PuzzleAdvancedMax = 0;
    float PuzzleMasterMax = 0;
    int PuzzleWinningStreak = 0;
    int PuzzleLosingStreak = 0;
    List<int> BPSearchRange;
    String DefaultLeagueMap;
    String TosUrl;
    float PuzzleAverageMin = 0;
    float PuzzleAverageMax = 0;
    int CurrentMissionID = 0;
    int CurrentChallengeID = 0;
    int FlagPerStage = 0;
    int BattleMaxPoint = 0;
    int BattleFixedGodUnitCount = 0;
    int ShopMaxPoint = 0;
    int ShopFixedGodUnitCount = 0;
    int AdventureMaxPoint = 0;
    List<int> AdventureFixedGodUnitCounts;
    int MaxTeamCount = 0;
    float SpiritSampleRate = 0;
    float WinningRateHigh = 0;
    float WinningRateLow = 0;
    int WinningRateCount = 0;
    float PuzzleAveragePerWinning = 0;
    float BpBeginner = 0;
    float BpAdvanced = 0;
    float BpMaster = 0;
    int MaxNameLength = 0;
    List<int> TrophySearchRange;
    int MaxBattleSearchList = 0;
    int MinBattleSearchList = 0;
    List<int> BattleSearchSteps;
    int ShopCoolTime = 0;
    int MultiplekeyChance = 0;
    int MultiplekeyCount = 0;
    // The stone rates are bare ints, one field per colour, whereas prices and gifts such as
    // CreateClanPrice are Resources.
    int RedStonePerCash = 0;
    int BlueStonePerCash = 0;
    int GreenStonePerCash = 0;
    int YellowStonePerCash = 0;
    int PurpleStonePerCash = 0;
    int AdsKeyAmount = 0;
    int MaxContactLength = 0;
    List<int> UnitWeight;
    int BattleSessionCoolTime = 0;
    List<int> UnitStarPerMoney;
    List<int> BattleDropLimit;
    float RefreshBattleFactor = 0;
    int AdventureLimitLevel = 0;
    int ChallengeLimitLevel = 0;
    int ClanCreateLimitLevel = 0;
    int ClanChatLeftDay = 0;
    Ref<Resource> FacebookFriendGift;
    // In hours, while FacebookFriendGiftCoolSecond is in seconds and ClanChatLeftDay in days. An
    // hour count taken for seconds would be 3600 times too short.
    int TowerBreakCoolHour = 0;
    Ref<Resource> FacebookJoinGift;
    int FacebookFriendGiftCoolSecond = 0;
    List<int> BattleRankRewardCounts;
    int BattleRankEnergy2 = 0;
    int BattleRankEnergy3 = 0;
    String PrivacyUrl;
    int NpcRegionId = 0;
    int FacebookRewardId = 0;
    String ReviewUrlIos;
    String RevieUrlAndroid;
    int ReviewLimitLevel = 0;
    Ref<Resource> ReviewGift;
    float BlitzAverageMax = 0;
    float BlitzAveragePerWinning = 0;
    int BlitzLimitLevel = 0;
    int BlitzMaxTeamCount = 0;
    Ref<Resource> FacebookInviteGift;
    int FacebookInvMaxLimit = 0;
    int RecentBattleCount = 0;
    int CrownCoolTime = 0;
    int RainbowCoolTime = 0;
    int LegendPackCoolTime = 0;
    int AdventureSecPerKey = 0;
    int RecentPuzzleCount = 0;
    int FirstBuyIncRate = 0;
    int BattleLimitLevel = 0;
    int ChallengeMaxCount = 0;
    List<int> BattleTrophyPivots;
    int BattleTrophyRange = 0;
    int BattlePowerRange = 0;
    List<float> BattlePowerRatio;
};

}  // namespace Protocols
}  // namespace Vorn
