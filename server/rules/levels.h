#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// Each level gained brings its rewards and its window.
void AddExp(Player& player, int amount);
// Moves the player to the league of that many trophies.
void SetTrophies(Player& player, int trophies);
// Without the rewards of the levels in between.
void SetLevel(Player& player, int level);

}  // namespace Vorn::Server
