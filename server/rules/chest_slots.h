#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// Adds the free slots, ends the unlocking that is due and gives a waiting chest a slot that has come free.
void SettleSlots(Player& player);
// The slot that took the chest. Without a free one the chest waits outside, in place of any that waited before.
TreasureInfo* PlaceChest(Player& player, int treasureId);
// Null while the player's level allows no further slot.
const TreasureSlotData* NextSlot(const Player& player);

TreasureUnlockRes Answer(Player& player, const TreasureUnlockReq& request);
TreasureUpdateRes Answer(Player& player, const TreasureUpdateReq& request);
TreasureOpenRes Answer(Player& player, const TreasureOpenReq& request);
TreasureSlotAddRes Answer(Player& player, const TreasureSlotAddReq& request);

}  // namespace Vorn::Server
