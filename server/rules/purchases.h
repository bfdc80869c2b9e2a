#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// Purchases from the platform's store. There is no store to ask here, so a receipt is taken at its word.
void SettlePurchases(Player& player);

PreCashBuyRes Answer(Player& player, const PreCashBuyReq& request);
CashBuyRes Answer(Player& player, const CashBuyReq& request);

}  // namespace Vorn::Server
