#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// A friend who is asked for a gift answers after a while; once it is taken they can be asked again.
void SettleGifts(Player& player);
// Rewards those who invited the player's social-network account.
void ThankInviters(Player& player);

FacebookListRes Answer(Player& player, const FacebookListReq& request);
FacebookRewardRes Answer(Player& player, const FacebookRewardReq& request);
InviteRes Answer(Player& player, const InviteReq& request);
PreGiftRequestRes Answer(Player& player, const PreGiftRequestReq& request);
GiftRequestRes Answer(Player& player, const GiftRequestReq& request);
PreGiftAcceptRes Answer(Player& player, const PreGiftAcceptReq& request);
GiftAcceptRes Answer(Player& player, const GiftAcceptReq& request);

}  // namespace Vorn::Server
