#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// A payload pays for one advert's reward; the player record then carries the next.
void SpendAdvert(Player& player, std::string_view payload);
// Has the lobby offer keys for an advert.
void OfferKeys(Player& player);

KeyRes Answer(Player& player, const KeyReq& request);

}  // namespace Vorn::Server
