#pragma once

#include "lobby/hub/lobby.h"

namespace Vorn {

// A token that flies from where a reward was earned to its counter, and adds its share there.
class RewardSpirit : public Component {
public:
    // Cuts and creates. Like them, it does nothing outside the lobby or for a type that has no counter.
    static void Generate(const Object* origin, const Resource& reward);
    static void Cut(const Resource& reward);
    static void Create(const Object* origin, const Resource& reward);

    // What each token of a reward carries; the shares add up to the amount.
    static std::vector<int> SharesOf(const Resource& reward);

private:
    void Initialize(const Object& target, ResourceType tokenType, int share);
    void OnCompleted();

    ResourceType type{};
    int amount = 0;
    float flyingDuration = 1;
};

template <ResourceType TYPE>
struct CountedSpirit {
    static void Generate(const Object* origin, int amount) { RewardSpirit::Generate(origin, {TYPE, 0, amount}); }
    static void Cut(int amount) { RewardSpirit::Cut({TYPE, 0, amount}); }
    static void Create(const Object* origin, int amount) { RewardSpirit::Create(origin, {TYPE, 0, amount}); }
};

using CashSpirit = CountedSpirit<ResourceType::Cash>;
using MoneySpirit = CountedSpirit<ResourceType::Money>;
using KeySpirit = CountedSpirit<ResourceType::Key>;
using CrownSpirit = CountedSpirit<ResourceType::Crown>;
using RainbowSpirit = CountedSpirit<ResourceType::Rainbow>;
using EnergySpirit = RewardSpirit;

struct TreasureSpirit {
    static void Generate(const Object* origin, int treasureId) {
        RewardSpirit::Generate(origin, {ResourceType::Treasure, treasureId, 1});
    }
    static void Cut() { RewardSpirit::Cut({ResourceType::Treasure, 0, 1}); }
    static void Create(const Object* origin, int treasureId) {
        RewardSpirit::Create(origin, {ResourceType::Treasure, treasureId, 1});
    }
};

}  // namespace Vorn
