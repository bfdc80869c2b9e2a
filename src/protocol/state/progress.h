/*
 * Plain records of a player's standing in quests, missions, challenges, adventures and seasons.
 * They have no behaviour: the ids say which entry a record is about, while statuses, counts and
 * timers hold how far the player has come. A mission carries its quests and an adventure its
 * stages as lists of Refs. A record made by default has zero ids and, where it has a status,
 * Invalid.
 */
#pragma once

#include "protocol/state/player.h"
#include "protocol/tables/stages.h"

namespace Vorn {
inline namespace Protocols {

struct QuestInfo {
    // Quests, missions and challenges number their statuses alike, with Waiting at 4. ChestStatus
    // in the shop records has Waiting at 3, so raw numbers do not carry over.
    enum class QuestStatus { Invalid, Processing, Completed, Finished, Waiting };

    int64_t Seq = 0;
    int64_t Uid = 0;
    int QuestGroup = 0;
    int QuestID = 0;
    QuestStatus Status{};
    int ConditionAmount = 0;
    double QuestCoolTime = 0;
};

struct MissionInfo {
    static constexpr int QUEST_COUNT = 5;

    enum class MissionStatus { Invalid, Processing, Completed, Finished, Waiting };

    int64_t Seq = 0;
    int64_t Uid = 0;
    int MissionId = 0;
    double MissionCoolTime = 0;
    MissionStatus Status{};
    // The member hides the type's name within this struct, hence the Protocols qualifier. A
    // default record holds EMPTY_LIST, not QUEST_COUNT entries.
    List<Ref<Protocols::QuestInfo>> QuestInfo = EMPTY_LIST;
};

struct ChallengeRewardInfo {
    enum class ChallengeRewardStatus { Invalid, Locked, Unlocked, Opened };

    int Index = 0;
    ChallengeRewardStatus Status{};
    int RewardId = 0;
};

struct ChallengeInfo {
    static constexpr int STEP_COUNT = 4;

    enum class ChallengeStatus { Invalid, Processing, Completed, Finished, Waiting };

    int64_t Seq = 0;
    int64_t Uid = 0;
    int ChallengeId = 0;
    ChallengeStatus Status{};
    double EndLeftTime = 0;
    List<Ref<ChallengeRewardInfo>> SubReward = EMPTY_LIST;
    int Step = 0;
    BattleResult StepResult{};
    bool StepReward = false;
    int CurWinCount = 0;
    int CurLoseCount = 0;
    int CurRewardId = 0;
    Ref<RewardInfo> CurRewardInfo;
    double CoolTime = 0;
};

struct StageInfo {
    int64_t Seq = 0;
    int64_t Uid = 0;
    int StageID = 0;
    int FlagRecord = 0;
    float TimeRecord = 0;
    bool StageReward = false;
    double StageCoolTime = 0;
    int Group = 0;
};

struct AdventureInfo {
    // Unlocked is 2 and Unlocking 3, so comparing by order does not follow the course of an
    // unlock.
    enum class AdventureStatus { Invalid, Locked, Unlocked, Unlocking };

    int64_t Seq = 0;
    int64_t Uid = 0;
    int AdventureId = 0;
    AdventureStatus Status{};
    double CoolTime = 0;
    int GroupRewardId = 0;
    List<Ref<Protocols::StageInfo>> StageInfo;
    int Total = 0;
    int Current = 0;
    AdventureType Type{};
};

struct SeasonDescInfo {
    int64_t Seq = 0;
    String StartDt;
    String EndDt;
    String CreateDt;
    int VersionCnt = 0;
    double LeftTime = 0;  // Negative when no season is scheduled.
    int GlobalRewardGroupId = 0;
    int LocalRewardGroupId = 0;
    int GlobalJoinCount = 0;
    int LocalJoinCount = 0;
    String Name;
};

}  // namespace Protocols
}  // namespace Vorn
