#include "server/rules/opponents.h"

#include <cmath>
#include <numeric>

#include "server/rules/deck.h"

namespace Vorn::Server {
namespace {

using SpiritRecord = PuzzleInfo::SpiritRecord;

constexpr size_t SHIPPED_CANDIDATES = 3;
constexpr size_t BLOCK_KINDS = 6;
constexpr int MAX_BLOCKS_OF_A_KIND = 10'000;

bool IsSound(const Ref<SpiritRecord>& span) {
    auto plausible = [](int blocks) { return blocks >= 0 && blocks <= MAX_BLOCKS_OF_A_KIND; };
    return span->BlockSpirits.size() == BLOCK_KINDS && std::ranges::all_of(span->BlockSpirits, plausible) &&
           span->Start >= 0 && span->Start <= span->End && std::isfinite(span->End);
}

}  // namespace

BattleInfo ShippedOpponent(Player& player, int trophies) {
    std::vector<Ref<BattleInfo>> nearest = player.tables.Opponents;
    std::ranges::stable_sort(nearest, {},
                             [&](const auto& row) { return std::abs(row->UserInfo->TrophyPoint - trophies); });
    nearest.resize(std::min(nearest.size(), SHIPPED_CANDIDATES));
    BattleInfo enemy = *player.chance.Pick(nearest);
    // The seed deals the player's own board, which should not be the same in every match.
    enemy.Puzzle = *enemy.Puzzle;
    enemy.Puzzle->BlockSeed = player.chance.Between(1, std::numeric_limits<int>::max());
    return enemy;
}

BattleInfo FindOpponent(Player& player, bool blitz) {
    auto games = player.store.Recordings(player.User(), blitz, player.Constants().BattleTrophyRange);
    return games.empty() ? ShippedOpponent(player, player.User().TrophyPoint) : *player.chance.Pick(games);
}

void RecordGame(Player& player, PuzzleInfo puzzle, bool blitz) {
    if (PaceOf(puzzle) == 0) return;
    puzzle.SwapRecords = EMPTY_LIST;
    if (puzzle.SampledRecords.IsNil()) puzzle.SampledRecords = EMPTY_LIST;
    UserDetailInfo profile = ProfileOf(player);
    player.store.Record({.UserInfo = profile.CachedUserInfo,
                         .UserDeck = profile.UserDeck,
                         .Puzzle = std::move(puzzle),
                         .IsBlitz = blitz});
}

float PaceOf(const PuzzleInfo& puzzle) {
    if (!IsSound(puzzle.TotalRecord) || !std::ranges::all_of(puzzle.SampledRecords, IsSound)) return 0;
    const SpiritRecord& total = *puzzle.TotalRecord;
    return total.End < 1 ? 0 : std::reduce(total.BlockSpirits.begin(), total.BlockSpirits.end()) / total.End;
}

}  // namespace Vorn::Server
