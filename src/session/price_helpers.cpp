/*
 * Formats an amount with its icon, coloured by what the session says is held.
 */
#include "session/price_helpers.h"

#include "frame/helpers.h"
#include "session/session_mgr.h"

namespace Vorn::Helpers {

std::string PriceToBuy(ResourceType type, int amount, bool buyable, bool check) {
    const auto held = SessionMgr::Instance()->GetHeldAmount(type);
    // A type without a held amount gives an empty text, not a price of zero.
    if (!held) return {};
    const bool red = !buyable || (check && *held < amount);
    return fmt::format("{}{}{}", red ? MINUS_COLOR : "", amount, SpriteChar(type));
}

std::string PriceToBuy(const Ref<Resource>& resource, bool buyable, bool check) {
    return PriceToBuy(resource->Type, resource->Amount, buyable, check);
}

}  // namespace Vorn::Helpers
