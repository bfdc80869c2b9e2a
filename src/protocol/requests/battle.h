/*
 * Declares the messages around battles: search and report, then a start and an end for adventures
 * and for challenges. The ends and the report carry a BattleReportInfo up and bring a
 * BattleResultInfo with rewards back.
 */
#pragma once

#include "protocol/state/battle.h"

namespace Vorn {
inline namespace Protocols {

struct BattleSearchRes {
    // Keys identify responses on the wire and need not follow the order of declaration.
    static constexpr int RESPONSE_KEY = 50;
    Ref<BattleInfo> Enemy;
};

struct BattleSearchReq {
    using Reply = BattleSearchRes;
    bool IsBlitz = false;
};

struct BattleReportRes {
    static constexpr int RESPONSE_KEY = 51;
    Ref<BattleResultInfo> BattleResult;
    Ref<RewardInfo> BattleReward;
    Ref<RewardInfo> UnitReward;
    bool IsBlitz = false;
};

struct BattleReportReq {
    using Reply = BattleReportRes;
    Ref<BattleReportInfo> BattleReport;
    String BattleGuid;
};

// Brings no enemy, unlike the start of a challenge.
struct AdventureStartRes {
    static constexpr int RESPONSE_KEY = 17;
};

struct AdventureStartReq {
    using Reply = AdventureStartRes;
    int StageId = 0;
};

struct AdventureEndRes {
    static constexpr int RESPONSE_KEY = 18;
    Ref<BattleResultInfo> BattleResult;
    // Qualified because the member takes the name of its type; BattleReportRes above does without.
    Ref<Protocols::RewardInfo> RewardInfo;
};

struct AdventureEndReq {
    using Reply = AdventureEndRes;
    Ref<BattleReportInfo> BattleReport;
    // Sent again at the end, where a challenge sends a BattleGuid instead.
    int StageId = 0;
};

struct ChallengeStartRes {
    static constexpr int RESPONSE_KEY = 20;
    Ref<BattleInfo> Enemy;
};

struct ChallengeStartReq {
    using Reply = ChallengeStartRes;
    int64_t Seq = 0;
    bool WithCash = false;
};

struct ChallengeEndRes {
    static constexpr int RESPONSE_KEY = 21;
    Ref<BattleResultInfo> BattleResult;
    Ref<Protocols::RewardInfo> RewardInfo;
};

struct ChallengeEndReq {
    using Reply = ChallengeEndRes;
    Ref<BattleReportInfo> BattleReport;
    String BattleGuid;
};

}  // namespace Protocols
}  // namespace Vorn
