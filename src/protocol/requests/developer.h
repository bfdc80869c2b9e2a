/*
 * Declares the developer messages, which reload the tables or alter units, users and missions,
 * under keys from 100 to 103.
 */
#pragma once

#include "protocol/game_data.h"

namespace Vorn {
inline namespace Protocols {

struct DevRefreshRes {
    static constexpr int RESPONSE_KEY = 100;
    Ref<Protocols::GameData> GameData;
};

struct DevRefreshReq {
    using Reply = DevRefreshRes;
};

struct DevUnitRes {
    static constexpr int RESPONSE_KEY = 101;
};

struct DevUnitReq {
    using Reply = DevUnitRes;
    enum class ChangeType { Invalid, Upgrade, Downgrade, MaxLevel, InitLevel, MaxLevelAll, InitialLevelAll, GetAll };

    ChangeType Type{};
    int64_t Seq = 0;
};

struct DevUserRes {
    // ChatMsg uses 102 as well, but as a MESSAGE_KEY; keys are compared only within one union.
    static constexpr int RESPONSE_KEY = 102;
};

struct DevUserReq {
    using Reply = DevUserRes;
    enum class ModType { Invalid, Up, Down };

    // The three changes are independent, and one left at its default is Invalid.
    ModType Level{};
    ModType Crown{};
    ModType Rainbow{};
};

struct DevMissionRes {
    static constexpr int RESPONSE_KEY = 103;
};

struct DevMissionReq {
    using Reply = DevMissionRes;
};

}  // namespace Protocols
}  // namespace Vorn
