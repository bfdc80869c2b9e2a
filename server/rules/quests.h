#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// Counts a deed towards the achievements and the mission.
void Tally(Player& player, FinishCond deed, int count = 1);
// Opens the quests whose time has come, brings their progress up to date and starts a mission that is due.
void SettleQuests(Player& player);
void CompleteMission(Player& player);

QuestRewardRes Answer(Player& player, const QuestRewardReq& request);
MissionRewardRes Answer(Player& player, const MissionRewardReq& request);
MissionReplaceRes Answer(Player& player, const MissionReplaceReq& request);

}  // namespace Vorn::Server
