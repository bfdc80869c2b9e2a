#pragma once

#include "protocol/resource.h"

namespace Vorn {
inline namespace Protocols {

enum class UserMailStatus { Unchecked, Checked, Deleted };

struct UserMailInfo {
    int64_t Seq = 0;
    int64_t SystemSeq = 0;
    String Content;
    UserMailStatus Status{};
    List<Ref<Resource>> Rewards;
    bool IsPermanent = false;
    int LeftDay = 0;
    String Title;
    String Arg1;
    String Arg2;
    String Arg3;
};

struct GiftInfo {
    enum class GiftStatus { Invalid, Unchecked, Waiting, Deleted };

    String Id;  // The friend's id in the social network.
    double LeftTime = 0;
    GiftStatus Status{};
    bool IsTaken = false;
    String GetTime;
    bool IsReceive = false;
};

// A notice for the lobby to show.
struct DisplayInfo {
    enum class DisplayType { Invalid, Promotion, LevelUp, BattleReward, Slot, Key };

    DisplayType Type{};
    Ref<Protocols::RewardInfo> RewardInfo;
};

}  // namespace Protocols
}  // namespace Vorn
