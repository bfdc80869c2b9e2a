#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// One of the shipped records that are closest to that many trophies.
BattleInfo ShippedOpponent(Player& player, int trophies);
// Another account's game of about the player's strength, else a shipped record.
BattleInfo FindOpponent(Player& player, bool blitz);
// Whether the log has the shape that the game gives a match of that kind. Only such a log is served to others, who
// replay it.
bool IsMatchLog(const ConstantsData& constants, const PuzzleInfo& puzzle, bool blitz);
// Keeps the game for others to meet, when its log is one that a match of that kind gives and that can be replayed.
void RecordGame(Player& player, PuzzleInfo puzzle, bool blitz);
// Blocks cleared a second; 0 for a log that no such match gives or that cannot be replayed.
float PaceOf(const Player& player, const PuzzleInfo& puzzle, bool blitz);

}  // namespace Vorn::Server
