/*
 * Table rows for rewards, quests, missions, player levels and regions. Quests and missions name
 * their reward by id, while level and season rows carry their Resources directly. A quest row
 * joins a start condition and a finish condition, each an enum value with an amount beside it, so
 * neither amount means anything without its condition.
 */
#pragma once

#include "protocol/resource.h"

namespace Vorn {
inline namespace Protocols {

struct RewardData {
    int Id = 0;
    List<Ref<Resource>> Rewards;
};

struct SeasonRewardData {
    enum class SeasonRewardType { Invalid, Global, Local };

    int Id = 0;
    SeasonRewardType Type{};
    int Group = 0;
    int JoinCount = 0;
    int Rank = 0;
    List<Ref<Resource>> Rewards;
};

// An outcome of the key reward.
struct KeyChanceData {
    struct MinScope {
        int Min = 0;
        int Chance = 0;
    };

    int Id = 0;
    int Multiply = 0;
    List<Ref<MinScope>> MinScopes;
    int Grade = 0;
    int Click = 0;
};

enum class QuestType { Invalid, Achievement, Mission, Repeat, Service };

enum class StartCond { Invalid, Level, League, QuestId };

// A name without a number is one more than the name before it, so UnitHave5 is 108 and OpenRainbow
// 308. A name put into the middle of a run shifts the ones after it, up to the next explicit
// number.
enum class FinishCond {
    Invalid,
    WinTotal,
    WinStraight,
    LeagueRecord,
    TrophyRecord,
    TrophyGet,
    // Set outright, since counting on from TrophyGet at 5 would give 6.
    WinTotalByBlitz = 7,
    WinStraightByBlitz,
    UserLevel = 101,
    UnitUpTotal,
    UnitHaveAll,
    UnitHave1,
    UnitHave2,
    UnitHave3,
    UnitHave4,
    UnitHave5,
    AdventureClear = 201,
    TreasureSlotAdd = 301,
    OpenTreasure,
    TutorialClear,
    BattleSearch,
    ShopRenewCount,
    Review,
    OpenCrown,
    OpenRainbow,
    Unit1Win = 401,
    Unit2Win,
    Unit3Win,
    Unit4Win,
    Unit5Win,
    UnitUpElement,
    DailyWin = 1001,
    DailyGetFlag,
    DailyShopBuyCount,
    // Leaves 1004 out; the names after it count on to DailyStartAdventure at 1028.
    DailyGetKey = 1005,
    DailyOpenTreasure,
    DailyGetTreasure,
    DailyGetGiantTreasure,
    DailyUnit1Win,
    DailyUnit2Win,
    DailyUnit3Win,
    DailyUnit4Win,
    DailyUnit5Win,
    DailyWinStraight,
    DailyUnitSpawn,
    DailyAdventure,
    DailyUnitUp,
    DailyGetRainbow,
    DailyGetTreasureByBlitz,
    DailyWinByBlitz,
    DailyWinStraightByBlitz,
    DailyStartByBlitz,
    DailyStart,
    DailyUnitStarSpawn,
    DailyOpenCrown,
    DailyOpenRainbow,
    DailyStartChallenge,
    DailyStartAdventure
};

struct QuestData {
    int Id = 0;
    int Group = 0;
    bool Active = false;
    String Title;
    String Desc;
    int Grade = 0;
    int Chance = 0;
    int Order = 0;
    QuestType Type{};
    // The qualifier is needed because the member has the same name as its type, as with FinishCond
    // below.
    Protocols::StartCond StartCond{};
    int StartAmount = 0;
    Protocols::FinishCond FinishCond{};
    int FinishDescId = 0;
    int FinishAmount = 0;
    int RewardId = 0;
    bool IsLastQuest = false;
    List<String> QuestCheckRes;
    float Interval = 0;
    String AndroidId;
    String IosId;
};

struct MissionData {
    int Id = 0;
    String Title;
    String Desc;
    // Spelled RewardID here but RewardId in QuestData, so a template over both rows cannot use one
    // name.
    int RewardID = 0;
    float Interval = 0;
};

struct UserLevelData {
    int Level = 0;
    int ReqExp = 0;
    List<Ref<Resource>> Rewards;
};

struct RegionData {
    int Id = 0;
    String Code;
    String Icon;
};

}  // namespace Protocols
}  // namespace Vorn
