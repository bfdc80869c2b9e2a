/*
 * Answers the developer requests that refresh tables, move levels and chests, and complete
 * missions.
 */
#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

DevRefreshRes Answer(Player& player, const DevRefreshReq& request);
DevUnitRes Answer(Player& player, const DevUnitReq& request);
DevUserRes Answer(Player& player, const DevUserReq& request);
DevMissionRes Answer(Player& player, const DevMissionReq& request);

}  // namespace Vorn::Server
