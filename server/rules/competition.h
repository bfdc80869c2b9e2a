/*
 * Starts competition matches and settles the reports that end them.
 */
#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

BattleSearchRes Answer(Player& player, const BattleSearchReq& request);
BattleReportRes Answer(Player& player, const BattleReportReq& request);

}  // namespace Vorn::Server
