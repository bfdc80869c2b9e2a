/*
 * Declares the messages that upgrade, degrade, evolve, buy and change units and towers. Most
 * replies are empty, so the altered rows have to reach the client through the Update of the
 * envelope.
 */
#pragma once

#include "protocol/resource.h"

namespace Vorn {
inline namespace Protocols {

struct UnitUpgradeRes {
    static constexpr int RESPONSE_KEY = 10;
};

struct UnitUpgradeReq {
    using Reply = UnitUpgradeRes;
    int64_t Seq = 0;
    bool WithCash = false;
};

struct UnitDegradeRes {
    static constexpr int RESPONSE_KEY = 11;
    // The only reply in this group with a member of its own.
    Ref<Protocols::RewardInfo> RewardInfo;
};

struct UnitDegradeReq {
    using Reply = UnitDegradeRes;
    int64_t Seq = 0;
};

struct TowerUpgradeRes {
    static constexpr int RESPONSE_KEY = 12;
};

struct TowerUpgradeReq {
    using Reply = TowerUpgradeRes;
    int64_t Seq = 0;
    // The default 0 therefore selects no attribute and has to be replaced.
    int AttributeIdx = 0;  // From 1.
    bool WithCash = false;
};

struct TowerEvolveRes {
    static constexpr int RESPONSE_KEY = 13;
};

struct TowerEvolveReq {
    using Reply = TowerEvolveRes;
    int64_t Seq = 0;
    bool WithCash = false;
};

struct TowerBuyRes {
    static constexpr int RESPONSE_KEY = 14;
};

struct TowerBuyReq {
    using Reply = TowerBuyRes;
    // A purchase names the tower by an int id, while the other tower requests carry a 64-bit Seq.
    int TowerId = 0;
    bool WithCash = false;
};

struct TowerChangeRes {
    static constexpr int RESPONSE_KEY = 15;
};

struct TowerChangeReq {
    using Reply = TowerChangeRes;
    int64_t Seq = 0;
};

}  // namespace Protocols
}  // namespace Vorn
