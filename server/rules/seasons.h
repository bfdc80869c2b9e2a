#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// Seasons last a week. An account that returns after one has ended is mailed the rewards of its rank.
void SettleSeason(Player& player);
void EnterStandings(Player& player);

RankRes Answer(Player& player, const RankReq& request);

}  // namespace Vorn::Server
