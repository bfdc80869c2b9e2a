#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// A tower of that row with every attribute at one level.
TowerInfo BuildTower(const TowerData& row, int level);
int HitPoints(const Tables& tables, const TowerInfo& tower);
// A family that the player already owns stays as it is.
TowerInfo& AddTower(Player& player, int towerId);

TowerUpgradeRes Answer(Player& player, const TowerUpgradeReq& request);
TowerEvolveRes Answer(Player& player, const TowerEvolveReq& request);
TowerBuyRes Answer(Player& player, const TowerBuyReq& request);

}  // namespace Vorn::Server
