#pragma once

#include "protocol/values.h"

// Records that the codec knows and no message carries. records.h leaves them out, because the game has a
// BattleSession of its own.
namespace Vorn {
inline namespace Protocols {

struct BattleSearchInfo {
    String BattleGuid;
    int64_t Uid = 0;
    float Average = 0;
    int Trophy = 0;
};

struct BattleSession {
    float BattleTime = 0;
};

}  // namespace Protocols
}  // namespace Vorn
