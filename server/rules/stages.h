#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// The tutorial and the adventures. An adventure is Locked while it has stages to win or their chests to take; from
// then on it is explored for its reward, again and again, with a rest in between.
void SettleAdventures(Player& player);
// Marks the stage as won and reveals the one after it.
void ClearStage(Player& player, AdventureInfo& adventure, StageInfo& stage, int flags);

AdventureStartRes Answer(Player& player, const AdventureStartReq& request);
AdventureEndRes Answer(Player& player, const AdventureEndReq& request);
AdventureRewardRes Answer(Player& player, const AdventureRewardReq& request);

}  // namespace Vorn::Server
