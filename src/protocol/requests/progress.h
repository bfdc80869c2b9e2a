/*
 * Declares the messages that claim rewards for quests, adventures, challenges and missions,
 * replace missions and fetch rankings. The claims are answered with a RewardInfo, while the
 * replacement has an empty reply.
 */
#pragma once

#include "protocol/state/player.h"

namespace Vorn {
inline namespace Protocols {

struct QuestRewardRes {
    static constexpr int RESPONSE_KEY = 16;
    Ref<Protocols::RewardInfo> RewardInfo;
};

struct QuestRewardReq {
    using Reply = QuestRewardRes;
    int64_t Seq = 0;
};

struct AdventureRewardRes {
    static constexpr int RESPONSE_KEY = 19;
    Ref<Protocols::RewardInfo> RewardInfo;
};

struct AdventureRewardReq {
    using Reply = AdventureRewardRes;
    // Has the same enumerators as ChallengeRewardType below, but is a separate type, so the two
    // cannot be mixed up without a cast.
    enum class AdventureRewardType { Invalid, Main, Sub };

    AdventureRewardType Type{};
    int StageId = 0;
    // Sent beside the stage id, and wider: 64 bits against an int.
    int64_t AdventureSeq = 0;
    bool WithCash = false;
};

struct ChallengeRewardRes {
    static constexpr int RESPONSE_KEY = 22;
    Ref<Protocols::RewardInfo> RewardInfo;
};

struct ChallengeRewardReq {
    using Reply = ChallengeRewardRes;
    enum class ChallengeRewardType { Invalid, Main, Sub };

    ChallengeRewardType Type{};
    int64_t Seq = 0;
    int Index = 0;
};

struct MissionRewardRes {
    static constexpr int RESPONSE_KEY = 27;
    Ref<Protocols::RewardInfo> RewardInfo;
};

struct MissionRewardReq {
    using Reply = MissionRewardRes;
    // Numbered 1 for Each and 2 for All; 0 is the unset default.
    enum class MissionRewardType { Invalid, Each, All };

    MissionRewardType Type{};
    int64_t Seq = 0;
    int Index = 0;
};

struct MissionReplaceRes {
    static constexpr int RESPONSE_KEY = 28;
};

struct MissionReplaceReq {
    using Reply = MissionReplaceRes;
    bool Force = false;
    String KeyPayload;
};

struct RankRes {
    static constexpr int RESPONSE_KEY = 25;
    List<Ref<Protocols::RankInfo>> RankInfo;
    // Kept apart from the list, so it can be present or null whatever the list holds.
    Ref<Protocols::RankInfo> MyRankInfo;
};

struct RankReq {
    using Reply = RankRes;
    enum class RankType { Invalid, Current, Previous };

    RankType Type{};
};

}  // namespace Protocols
}  // namespace Vorn
