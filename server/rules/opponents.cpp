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

// What one board can clear in a window. Each of its 6 x 7 cells clears at most once in the time that a cleared block
// takes to fade (0.3 s) and the block that takes its place takes to fall one row (0.2 s), so a window of r seconds
// holds at most 42 x (r / 0.5 + 1) blocks: 462 in the shipped windows of 5 s. Twice that leaves room for a blitz, whose
// sweep of the board takes about as long as a window while the clock stands still, and for blocks that count in two
// chains of one clear. The game's own play reaches a fifth of it.
constexpr int BOARD_CELLS = 6 * 7;
constexpr float QUICKEST_TURN_OF_A_CELL = 0.3f + 0.2f;
constexpr int HEADROOM = 2;

// In floating point, so that a rate of no number lets no window through.
float MostBlocksInAWindow(float rate) {
    const float turns = std::floor(rate / QUICKEST_TURN_OF_A_CELL) + 1;
    return BOARD_CELLS * turns * HEADROOM;
}

bool HasBlockCounts(const SpiritRecord& span) {
    auto plausible = [](int blocks) { return blocks >= 0 && blocks <= MAX_BLOCKS_OF_A_KIND; };
    return span.BlockSpirits.size() == BLOCK_KINDS && std::ranges::all_of(span.BlockSpirits, plausible);
}

int BlocksIn(const SpiritRecord& span) {
    return std::reduce(span.BlockSpirits.begin(), span.BlockSpirits.end());
}

// The regular time and the overtime, at the most.
float FightSeconds(const ConstantsData& constants, bool blitz) {
    const BattleConstantsData& timings = *(blitz ? constants.Blitz : constants.Normal);
    return static_cast<float>(timings.PuzzlePlayTime + timings.PuzzleExtraTime);
}

// The game counts the whole match in whole seconds.
bool IsTotal(const SpiritRecord& total, float fightSeconds) {
    return HasBlockCounts(total) && total.Start == 0 && total.End <= fightSeconds && std::trunc(total.End) == total.End;
}

// A window opens at a multiple of the rate and closes at the next, or where it opened when its first block was
// cleared on the multiple. The clock's steps may carry the last window past the end of the fight.
bool IsWindow(const SpiritRecord& window, float rate, float fightSeconds) {
    const float index = std::round(window.Start / rate);
    const bool closes = window.End == window.Start || window.End == rate * (index + 1);
    return HasBlockCounts(window) && BlocksIn(window) <= MostBlocksInAWindow(rate) && window.Start >= 0 &&
           window.Start == rate * index && closes && window.End <= fightSeconds + rate;
}

// A block cleared after the last window closed opens the next, at or after its end. For windows of that shape this is
// to close later.
bool AreInOrder(const List<Ref<SpiritRecord>>& windows) {
    auto closesNoLater = [](const auto& earlier, const auto& later) { return later->End <= earlier->End; };
    return std::ranges::adjacent_find(windows, closesNoLater) == windows.end();
}

// Without a rate, with which the game makes no windows, no window passes as a multiple of it.
bool AreWindows(const List<Ref<SpiritRecord>>& windows, float rate, float fightSeconds) {
    auto isWindow = [&](const Ref<SpiritRecord>& window) { return IsWindow(*window, rate, fightSeconds); };
    return std::ranges::all_of(windows, isWindow) && AreInOrder(windows);
}

// The total counts the clears of regular time, the windows every clear, overtime's too. So a log that clears anything
// has windows, which the game always sends.
bool IsWithinWindows(const SpiritRecord& total, const List<Ref<SpiritRecord>>& windows) {
    for (size_t kind = 0; kind < BLOCK_KINDS; ++kind) {
        int64_t inWindows = 0;
        for (const auto& window : windows) inWindows += window->BlockSpirits[kind];
        if (total.BlockSpirits[kind] > inWindows) return false;
    }
    return true;
}

}  // namespace

bool IsMatchLog(const ConstantsData& constants, const PuzzleInfo& puzzle, bool blitz) {
    const float fightSeconds = FightSeconds(constants, blitz);
    return puzzle.ChainRecords.IsNil() && IsTotal(*puzzle.TotalRecord, fightSeconds) &&
           AreWindows(puzzle.SampledRecords, constants.SpiritSampleRate, fightSeconds) &&
           IsWithinWindows(*puzzle.TotalRecord, puzzle.SampledRecords);
}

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
    if (PaceOf(player, puzzle, blitz) == 0) return;
    puzzle.SwapRecords = EMPTY_LIST;
    UserDetailInfo profile = ProfileOf(player);
    player.store.Record({.UserInfo = profile.CachedUserInfo,
                         .UserDeck = profile.UserDeck,
                         .Puzzle = std::move(puzzle),
                         .IsBlitz = blitz});
}

float PaceOf(const Player& player, const PuzzleInfo& puzzle, bool blitz) {
    if (!IsMatchLog(player.Constants(), puzzle, blitz)) return 0;
    const SpiritRecord& total = *puzzle.TotalRecord;
    return total.End < 1 ? 0 : BlocksIn(total) / total.End;
}

}  // namespace Vorn::Server
