#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// Refuses anything but five different owned units and an owned tower.
void SetDeck(Player& player, const List<int64_t>& units, int64_t tower);
UserDeckInfo DeckOf(const Account& account);
// What other players may see of the account's player, and of the account with its deck.
UserInfo ShownUserOf(const Account& account);
UserDetailInfo ProfileOf(const Account& account);

DeckChangeRes Answer(Player& player, const DeckChangeReq& request);
TowerChangeRes Answer(Player& player, const TowerChangeReq& request);

}  // namespace Vorn::Server
