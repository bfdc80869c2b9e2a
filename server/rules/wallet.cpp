/*
 * Moves resources into and out of an account. Pay takes a price from a balance, while Grant opens
 * chests and passes the resulting items to Give. Purse ties a resource type to the field that
 * holds its balance; for several types without one, Give calls the rules for levels, trophies,
 * collecting chests, cards or towers.
 */
#include "server/rules/wallet.h"

#include "server/rules/chest_contents.h"
#include "server/rules/collecting_chests.h"
#include "server/rules/levels.h"
#include "server/rules/towers.h"
#include "server/rules/units.h"

namespace Vorn::Server {
namespace {

constexpr int64_t MAX_AMOUNT = 999'999'999;

int* Purse(UserInfo& user, ResourceType type) {
    switch (type) {
        case ResourceType::Cash: return &user.Cash;
        case ResourceType::Money: return &user.Money;
        case ResourceType::Key: return &user.Key;
        case ResourceType::RedEnergy: return &user.RedEnergy;
        case ResourceType::BlueEnergy: return &user.BlueEnergy;
        case ResourceType::GreenEnergy: return &user.GreenEnergy;
        case ResourceType::YellowEnergy: return &user.YellowEnergy;
        case ResourceType::PurpleEnergy: return &user.PurpleEnergy;
        default: return nullptr;
    }
}

int Limited(int64_t amount) {
    // Callers add or multiply in 64 bits, so the clamp sees the true result: 999,999,990 plus 50
    // becomes 999,999,999. The limit fits an int, which keeps the cast exact.
    return static_cast<int>(std::clamp<int64_t>(amount, 0, MAX_AMOUNT));
}

const char* Shortage(ResourceType type) {
    switch (type) {
        case ResourceType::Cash: return "NOT_ENOUGH_CASH";
        case ResourceType::Money: return "NOT_ENOUGH_MONEY";
        case ResourceType::Key: return "NOT_ENOUGH_KEYS";
        default: return "NOT_ENOUGH_ENERGY";
    }
}

// A rate of 0 means that cash cannot buy the type, and Pay then refuses a shortage even when cash
// is allowed.
int AmountPerCash(const ConstantsData& constants, ResourceType type) {
    if (type == ResourceType::Money) return constants.MoneyPerCash;
    return type == ResourceType::Key ? constants.KeyPerCash : 0;
}

void Give(Player& player, const Resource& item) {
    if (int* purse = Purse(player.User(), item.Type)) *purse = Limited(int64_t{*purse} + item.Amount);
    // Types with a purse have been credited above and end in the default case.
    switch (item.Type) {
        case ResourceType::Exp: return AddExp(player, item.Amount);
        case ResourceType::Trophy: return SetTrophies(player, player.User().TrophyPoint + item.Amount);
        case ResourceType::Crown: Collect(player, *player.state.CrownInfo, item.Amount); return;
        case ResourceType::Rainbow: Collect(player, *player.state.RainbowInfo, item.Amount); return;
        case ResourceType::Unit: AddCards(player, item.Id, item.Amount); return;
        case ResourceType::Tower: AddTower(player, item.Id); return;
        default: return;
    }
}

}  // namespace

int RoundedUp(int amount, int each) {
    // Adding each - 1 makes the division round up: 250 at 100 each is 349 / 100 = 3, while 200
    // gives 2. The divisor must be above 0.
    return (amount + each - 1) / each;
}

void Pay(Player& player, const Resource& price, bool withCash) {
    if (price.Amount <= 0) return;
    int* purse = Purse(player.User(), price.Type);
    Require(purse != nullptr, "NOT_FOR_SALE");
    if (int missing = price.Amount - *purse; missing > 0) {
        int rate = AmountPerCash(player.Constants(), price.Type);
        Require(withCash && rate > 0, Shortage(price.Type));
        // With a price of 500, a purse of 250 and a rate of 100, this takes 3 cash and the purse
        // ends at 0. The inner call may not convert in turn, and if cash is short it refuses
        // before either balance changes.
        Pay(player, Resource::WithAmount(ResourceType::Cash, RoundedUp(missing, rate)));
    }
    *purse = std::max(0, *purse - price.Amount);
}

RewardInfo Grant(Player& player, const Resources& items) {
    RewardInfo reward{.Type = RewardType::Default};
    for (const Ref<Resource>& item : items) {
        if (item->Type != ResourceType::Treasure) {
            reward.Rewards.push_back(item);
            continue;
        }
        reward.Type = RewardType::Treasure;
        reward.TreasureId = item->Id;
        Resources contents = RollContents(player, ById(player.tables.TreasureData, item->Id));
        reward.Rewards.insert(reward.Rewards.end(), contents.begin(), contents.end());
    }
    // Items are handed over only after every chest in the list has been rolled.
    for (const Ref<Resource>& item : reward.Rewards) Give(player, *item);
    return reward;
}

RewardInfo Grant(Player& player, const Resource& item) {
    return Grant(player, Resources{Ref(item)});
}

RewardInfo GrantSet(Player& player, int rewardId) {
    return Grant(player, ById(player.tables.RewardData, rewardId).Rewards);
}

Resource Times(Resource item, int count) {
    item.Amount = Limited(int64_t{item.Amount} * count);
    return item;
}

}  // namespace Vorn::Server
