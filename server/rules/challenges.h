#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// A challenge is a ladder of steps. Each win is Completed until its chest is taken, and some also reach a milestone.
// When its time is up, the next of the table takes over the record and what was left unclaimed goes into the mail.
void SettleChallenge(Player& player);
void WinStep(Player& player, ChallengeInfo& run);

ChallengeStartRes Answer(Player& player, const ChallengeStartReq& request);
ChallengeEndRes Answer(Player& player, const ChallengeEndReq& request);
ChallengeRewardRes Answer(Player& player, const ChallengeRewardReq& request);

}  // namespace Vorn::Server
