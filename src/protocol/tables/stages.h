/*
 * Table rows for leagues, stages, adventures and challenges, linked to one another by id. A stage
 * lists its units once, and its waves pick from that list by position, so a wave means nothing
 * apart from its stage. Adventures and challenges in turn name their stages by StageId. WaveData
 * is the one row with a parser of its own.
 */
#pragma once

#include <optional>

#include "protocol/resource.h"

namespace Vorn {
inline namespace Protocols {

struct LeagueData {
    int Id = 0;
    String Name;
    String Grade;
    String Icon;
    List<String> Map;
    int LeaguePointMin = 0;
    int LeaguePointMax = 0;
    // Together with PrevId this links the leagues in both directions, so adding or removing one
    // means changing both neighbours.
    int NextId = 0;
    int PrevId = 0;
    int KFactor = 0;
    int BattlePowerRef = 0;
    int UnitRefLevel1 = 0;
    int UnitRefLevel2 = 0;
    int UnitRefLevel3 = 0;
    int UnitRefLevel4 = 0;
    int UnitRefLevel5 = 0;
    int UnitWeight1 = 0;
    int UnitWeight2 = 0;
    int UnitWeight3 = 0;
    int UnitWeight4 = 0;
    int UnitWeight5 = 0;
    Ref<Resource> LoseReward;
    Ref<Resource> DrawReward;
    Ref<Resource> WinReward;
    Ref<Resource> PerCrownReward;
    Ref<Resource> AllCrownReward;
    List<String> NpcName;
    int BpSupple = 0;
    List<int> TowerIds;
    int TowerRefLev1 = 0;
    int TowerRefLev2 = 0;
    int InitTrophy = 0;
    Ref<Resource> InitReward;
    List<int> UnitRefMinLevels;
    List<int> UnitRefMaxLevels;
    List<int> TowerRefMinLevels;
    List<int> TowerRefMaxLevels;
};

// Has to stay an aggregate, because Parse builds it with a designated initializer; a constructor
// declared here would stop that from compiling.
struct WaveData {
    int Second = 0;
    List<int> SpawnIds;  // Positions in StageData::Units, from 1.

    // Reads "second:position,position". Any other text gives nothing.
    static std::optional<WaveData> Parse(std::string_view text);
};

struct StageData {
    enum class StageType { Invalid, Adventure, Challenge, Tutorial, TowerBreak };

    int Id = 0;
    int LeagueId = 0;
    int LimitLev = 0;
    int Group = 0;
    String GroupName;
    StageType Type{};
    String Name;
    String Desc;
    int Order = 0;
    int NextId = 0;
    List<int> RewardIds;
    List<int> Chances;
    int TowerId = 0;
    // The order matters to the waves: a SpawnIds entry of 3 means index 2 here, so inserting a
    // unit at the front shifts what each wave spawns.
    List<int> Units;
    List<Ref<WaveData>> WaveDatas;
    Ref<Resource> LoseReward;
    Ref<Resource> DrawReward;
    Ref<Resource> WinReward;
    Ref<Resource> PerCrownReward;
    Ref<Resource> AllCrownReward;
    String Map;
    String NpcName;
    int TowerLevel = 0;
};

// Also used by the player's AdventureInfo. TowerBreak is 2 here but 4 in StageData::StageType, so
// the two need a mapping, not a cast.
enum class AdventureType { Invalid, Stage, TowerBreak };

struct AdventureData {
    int Id = 0;
    int StageGroupId = 0;
    int CoolTime = 0;
    int RewardId = 0;
    List<int> StageIds;
    AdventureType Type{};
    List<String> OpenDaysOfWeek;
    int LimitLevel = 0;
};

struct ChallengeStage {
    int StageId = 0;
    int CoolTime = 0;
};

struct ChallengeReward {
    int WinCount = 0;
    int RewardId = 0;
};

struct ChallengeData {
    int Id = 0;
    String Title;
    String Desc;
    // Stages and Rewards start from EMPTY_LIST, while the lists of StageData and AdventureData
    // start in List's own default state.
    List<Ref<ChallengeStage>> Stages = EMPTY_LIST;
    List<Ref<ChallengeReward>> Rewards = EMPTY_LIST;
    DateTime StartDt;
    DateTime EndDt;
    Ref<Resource> RewardPerFlag;
};

struct ChallengeMatchData {
    int Id = 0;
    String Name;
    int League = 0;
    int Step = 0;
    int NextId = 0;
    int TrophyMin = 0;
    int TrophyMax = 0;
    float PuzMin = 0;
    float PuzMax = 0;
    int DeckLevelMin = 0;
    int DeckLevelMax = 0;
    float TimeLimit = 0;
    float WinRateLimit = 0;
    float SubTimeLimit = 0;
    float SubPuzAvgLimit = 0;
    float EarlyLimit = 0;
    int RewardId = 0;
    int BattlePower = 0;
};

}  // namespace Protocols
}  // namespace Vorn
