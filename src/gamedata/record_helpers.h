#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "protocol/game_data.h"
#include "protocol/state/player.h"

// Rich text and icons for records and table rows. PriceToBuy, which needs the player, is in session/price_helpers.h.
namespace Vorn::Helpers {

// The currencies and energies. The price texts are empty for any other type.
bool IsPriceType(ResourceType type);
std::string PriceToSell(const Ref<Resource>& resource, bool sellable, bool plus = true);
std::string PriceToGet(const Ref<Resource>& resource);
std::string AmountStr(const Ref<Resource>& resource, bool sign = false);

std::string SpriteChar(ResourceType type);
std::string SpriteChar(const Ref<Resource>& resource);
// Null for a type without an icon.
Sprite GetResourceIcon(const Ref<Resource>& resource);

std::string ChestGoldStr(const Ref<TreasureData>& treasure);
std::string ChestUnitStr(const Ref<TreasureData>& treasure);
std::string ChestUnitContentStr(const Ref<TreasureData>& treasure);
std::string UnitSpeedStr(UnitSpeed speed);
std::string UnitTargetStr(TargetType target);
std::string MarkTypeToString(MarkType type);
std::string GetUserString(const Ref<UserInfo>& user);

}  // namespace Vorn::Helpers
