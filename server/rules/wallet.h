#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

using Resources = List<Ref<Resource>>;

// How many of something that counts for `each` it takes to cover the amount.
int RoundedUp(int amount, int each);

// With cash, missing gold and keys are bought at the going rate.
void Pay(Player& player, const Resource& price, bool withCash = false);

// Hands the items over. A chest among them is opened on the spot, and the answer lists what it held.
RewardInfo Grant(Player& player, const Resources& items);
RewardInfo Grant(Player& player, const Resource& item);
RewardInfo GrantSet(Player& player, int rewardId);

Resource Times(Resource item, int count);

}  // namespace Vorn::Server
