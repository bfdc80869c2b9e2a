#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// Gives a blank account its id, its first deck, resources and mail.
void Found(Player& player);
// Lets everything happen that time, or the request just answered, has made due.
void Settle(Player& player);

GameDataRes Answer(Player& player, const GameDataReq& request);
AgreeRes Answer(Player& player, const AgreeReq& request);
UserInfoRes Answer(Player& player, const UserInfoReq& request);
SessionUpdateRes Answer(Player& player, const SessionUpdateReq& request);
NameRes Answer(Player& player, const NameReq& request);
ReviewRes Answer(Player& player, const ReviewReq& request);

}  // namespace Vorn::Server
