#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// Fills the unit shop's open slots and restocks the chest offers that have run out of time.
void SettleShop(Player& player);
// The unit shop waits for the client to ask, so that nobody pays to renew a shop they have not seen.
void RenewShopIfDue(Player& player);

ShopRenewRes Answer(Player& player, const ShopRenewReq& request);
ShopBuyRes Answer(Player& player, const ShopBuyReq& request);
MoneyBuyRes Answer(Player& player, const MoneyBuyReq& request);
TreasureBuyRes Answer(Player& player, const TreasureBuyReq& request);
TreasurePackBuyRes Answer(Player& player, const TreasurePackBuyReq& request);

}  // namespace Vorn::Server
