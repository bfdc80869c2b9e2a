#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// The first cards of a group bring its unit, at level 1.
UnitInfo& AddCards(Player& player, int group, int count);

UnitUpgradeRes Answer(Player& player, const UnitUpgradeReq& request);
UnitDegradeRes Answer(Player& player, const UnitDegradeReq& request);

}  // namespace Vorn::Server
