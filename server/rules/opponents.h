#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// One of the shipped records that are closest to that many trophies.
BattleInfo ShippedOpponent(Player& player, int trophies);
// Another account's game of about the player's strength, else a shipped record.
BattleInfo FindOpponent(Player& player, bool blitz);
// Keeps the game for others to meet, when its log is one that can be replayed.
void RecordGame(Player& player, PuzzleInfo puzzle, bool blitz);
// Blocks cleared a second; 0 for a log that cannot be replayed.
float PaceOf(const PuzzleInfo& puzzle);

}  // namespace Vorn::Server
