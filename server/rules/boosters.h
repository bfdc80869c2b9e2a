#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

void SettleBoosters(Player& player);
// The moment at which a wait that starts now ends. It passes faster for as long as its booster runs.
double EndOfWait(const Player& player, BoosterType type, double seconds);

BoosterBuyRes Answer(Player& player, const BoosterBuyReq& request);

}  // namespace Vorn::Server
