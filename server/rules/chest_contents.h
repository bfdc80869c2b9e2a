#pragma once

#include "server/rules/wallet.h"

namespace Vorn::Server {

// Gold first, then the extras, then the cards from the commonest to the rarest.
Resources RollContents(Player& player, const TreasureData& chest);
// The first-level units of that rarity in the player's league, or in any league when it has none.
std::vector<const UnitData*> UnitsOfStar(const Player& player, int star);

}  // namespace Vorn::Server
