#pragma once

#include "gamedata/record_helpers.h"

namespace Vorn::Helpers {

// The amount and its icon: red when it is not `buyable` or, with `check`, when the player cannot pay it.
std::string PriceToBuy(ResourceType type, int amount, bool buyable = true, bool check = true);
std::string PriceToBuy(const Ref<Resource>& resource, bool buyable = true, bool check = true);

}  // namespace Vorn::Helpers
