#pragma once

#include "protocol/state/player.h"

namespace Vorn {
inline namespace Protocols {

enum class UnitSide { Invalid, Player, Opponent };

// The log of one player's puzzle, from which a later match replays them.
struct PuzzleInfo {
    struct SwapRecord {
        int Frame = 0;
        int FromRow = 0;
        int FromColumn = 0;
        int ToRow = 0;
        int ToColumn = 0;
        bool Special = false;
    };

    // The blocks cleared in a span of fight time.
    struct SpiritRecord {
        float Start = 0;
        float End = 0;
        List<int> BlockSpirits = EMPTY_LIST;  // Six counts by ElementalType; the first is of rainbow blocks.
    };

    struct ChainRecord {};

    int BlockSeed = 0;
    List<Ref<SwapRecord>> SwapRecords = EMPTY_LIST;
    List<Ref<ChainRecord>> ChainRecords;
    Ref<SpiritRecord> TotalRecord;
    List<Ref<SpiritRecord>> SampledRecords = EMPTY_LIST;
};

// The opponent of a match.
struct BattleInfo {
    String BattleGuid;
    Ref<Protocols::UserInfo> UserInfo;
    Ref<UserDeckInfo> UserDeck;
    Ref<PuzzleInfo> Puzzle;
    String Map;
    String StartDt;
    bool IsBlitz = false;
};

struct UnitStat {
    Protocols::UnitSide UnitSide{};
    int UnitId = 0;
    int Spawns = 0;
    int Kills = 0;
    int Deaths = 0;
    int DamageDealt = 0;
    int HealDone = 0;
    int DamageTaken = 0;
};

struct BattleReportInfo {
    Ref<PuzzleInfo> PlayerPuzzle;
    int PlayerTowerHp = 0;
    int EnemyTowerHp = 0;
    List<Ref<UnitStat>> UnitStats = EMPTY_LIST;
    int PlayerPotionCount = 0;
    int EnemyPotionCount = 0;
};

struct BattleResultInfo {
    Protocols::BattleResult BattleResult{};
    int PlayerScore = 0;
    int EnemyScore = 0;
};

}  // namespace Protocols
}  // namespace Vorn
