#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// The crown chest and the rainbow chest: they fill up, are opened, and rest.
void SettleCollectingChests(Player& player);
// Returns how much of the amount the chest took.
int Collect(Player& player, ChestInfo& chest, int amount);

ChestOpenRes Answer(Player& player, const ChestOpenReq& request);

}  // namespace Vorn::Server
