#pragma once

#include "protocol/values.h"

namespace Vorn {
inline namespace Protocols {

enum class StoreType { Invalid, AppStore, GooglePlay, OneStore };

enum class ResourceType {
    Invalid,
    Cash,
    Money,
    Key,
    Trophy,
    Time,
    Exp,
    RedEnergy = 8,
    BlueEnergy,
    GreenEnergy,
    YellowEnergy,
    PurpleEnergy,
    Crown,
    Rainbow,
    Unit = 101,
    Tower,
    Treasure = 201
};

// Every price and every reward.
struct Resource {
    ResourceType Type{};
    int Id = 0;      // The unit group or the chest; the other types have none.
    int Amount = 0;  // Seconds for Time.

    static Resource WithAmount(ResourceType type, int amount) { return {type, 0, amount}; }
    static Resource WithId(ResourceType type, int id) { return {type, id, 0}; }
};

enum class RewardType { Invalid, Default, Treasure };

struct RewardInfo {
    RewardType Type{};
    List<Ref<Resource>> Rewards = EMPTY_LIST;
    int TreasureId = 0;
};

struct VornConstants {
    static constexpr int DECK_UNIT_COUNT = 5;
};

}  // namespace Protocols
}  // namespace Vorn
