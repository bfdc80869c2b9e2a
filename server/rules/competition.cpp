/*
 * Settles a competition match from search to reward. A search stores the match in the player's
 * ledger through BeginMatch. The report takes it out again through EndMatch, whose verdict then
 * drives the win counters, recent form, gold, trophies, chests and energy. Rewards pass through
 * one Spoils object, which grants them and builds the lists for the windows. The order matters:
 * the counters are updated before the key offer reads them, and the stored match is copied before
 * EndMatch clears it.
 */
#include "server/rules/competition.h"

#include <cmath>
#include <numeric>

#include "server/rules/adverts.h"
#include "server/rules/deck.h"
#include "server/rules/match.h"
#include "server/rules/opponents.h"
#include "server/rules/quests.h"

namespace Vorn::Server {
namespace {

constexpr int WINS_PER_KEY_OFFER = 3;
constexpr double ELO_SCALE = 400;
// A defeat costs less than a win brings, so that playing on always leads upwards.
constexpr double SHARE_OF_LOSS = 0.5;

// Drops the oldest entry once the list outgrows its limit. A limit below one counts as one, so the
// list is never empty afterwards and UpdateForm can divide by its size.
template <class Item>
void Remember(List<Item>& recent, Item item, int limit) {
    recent.push_back(item);
    if (std::ssize(recent) > std::max(limit, 1)) recent.erase(recent.begin());
}

void CountResult(UserInfo& user, const BattleResultInfo& result, bool blitz) {
    bool won = result.BattleResult == BattleResult::Win;
    user.TotalWin += won;
    user.CurrentWin += won;
    user.TotalDraw += result.BattleResult == BattleResult::Draw;
    user.TotalLose += result.BattleResult == BattleResult::Lose;
    user.TotalBlitzWin += won && blitz;
    // A draw ends the streak just as a defeat does.
    user.StraightWin = won ? user.StraightWin + 1 : 0;
}

void UpdateForm(Player& player, BattleResult result, float pace) {
    UserInfo& user = player.User();
    auto& results = user.RecentBattleRecords;
    Remember(results, result, player.Constants().RecentBattleCount);
    // The cast comes before the division, which would otherwise be done in integers and give 0 for
    // anything but a full row of wins.
    user.RecentWinRate = static_cast<float>(std::ranges::count(results, BattleResult::Win)) / results.size();
    auto& paces = user.RecentPuzzleRecords;
    Remember(paces, pace, player.Constants().RecentPuzzleCount);
    user.RecentPps = std::reduce(paces.begin(), paces.end()) / paces.size();
}

Resource TrophiesFor(const Player& player, BattleResult result, int enemyTrophies) {
    int held = player.User().TrophyPoint;
    // The expected score of the Elo formula: 0.5 between equals, and about 0.91 for a player who
    // holds 400 trophies more than the enemy.
    double expected = 1 / (1 + std::pow(10, (enemyTrophies - held) / ELO_SCALE));
    int change = 0;
    // With a KFactor of 30 and equal trophies, a win brings 30 * 0.5 = 15 and a defeat costs 7.5,
    // rounded to 8. Rounding up gives even a strong favourite at least one trophy for a win.
    if (result == BattleResult::Win) change = std::ceil(player.League().KFactor * (1 - expected));
    if (result == BattleResult::Lose) change = -std::lround(player.League().KFactor * expected * SHARE_OF_LOSS);
    // A defeat takes no more than the player holds, so the total cannot fall below zero.
    return Resource::WithAmount(ResourceType::Trophy, std::max(change, -held));
}

int RollChest(Player& player) {
    auto chests = Where(player.tables.TreasureData, [&](const TreasureData& row) {
        return row.TreasureGroup == TreasureGroup::Battle && row.LeagueId == player.User().LeagueId;
    });
    return player.chance.Pick(chests, &TreasureData::Weight)->Id;
}

ResourceType EnergyOf(ElementalType element) {
    // Relies on the elements from Fire onwards and the energies from RedEnergy onwards being
    // declared in the same order. A value inserted into just one of the enums shifts the energies
    // that follow.
    int offset = static_cast<int>(element) - static_cast<int>(ElementalType::Fire);
    return static_cast<ResourceType>(static_cast<int>(ResourceType::RedEnergy) + offset);
}

// Each unit of the deck earns energy of its element, and more for its place among the report's best.
RewardInfo AddEnergy(Player& player, const BattleReportInfo& report, Spoils& spoils) {
    RewardInfo reward{.Type = RewardType::Default};
    // The order of the report is the ranking: a unit's index among the player's own entries
    // selects its bonus.
    auto ranked = Where(report.UnitStats, [](const UnitStat& unit) { return unit.UnitSide == UnitSide::Player; });
    for (UserDeckInfo deck = DeckOf(player); const auto& unit : deck.UnitInfos) {
        auto entry = std::ranges::find(ranked, unit->UnitId, &UnitStat::UnitId);
        int bonus =
            entry == ranked.end() ? 0 : player.Constants().BattleRankRewardCounts.ValueAt(entry - ranked.begin());
        ResourceType energy = EnergyOf(ById(player.tables.UnitData, unit->UnitId).ElementalType);
        // In league 3 a unit with a bonus of 2 earns 5 energy, and one that the report does not
        // mention earns 3.
        reward.Rewards.push_back(Resource::WithAmount(energy, player.User().LeagueId + bonus));
        spoils.AddUnlisted(*reward.Rewards.back());
    }
    return reward;
}

}  // namespace

BattleSearchRes Answer(Player& player, const BattleSearchReq& request) {
    // A tutorial stage id above zero keeps the competition locked, whatever the level.
    Require(player.User().TutorialStageId <= 0 && player.User().Level >= player.Constants().BattleLimitLevel, "LOCKED");
    return {BeginMatch(player, Match::Kind::Competition, FindOpponent(player, request.IsBlitz), request.IsBlitz)};
}

BattleReportRes Answer(Player& player, const BattleReportReq& request) {
    // A copy, because EndMatch empties the ledger's match while the blitz flag and the enemy's
    // trophies are needed until the end.
    const Match match = player.ledger.match;
    BattleResultInfo result = EndMatch(player, Match::Kind::Competition, request.BattleGuid, request.BattleReport);
    // Read only after EndMatch, which refuses a request without a report.
    const PuzzleInfo puzzle = *request.BattleReport->PlayerPuzzle;
    bool won = result.BattleResult == BattleResult::Win;
    CountResult(player.User(), result, match.blitz);
    UpdateForm(player, result.BattleResult, PaceOf(player, puzzle, match.blitz));
    if (match.blitz) Tally(player, FinishCond::DailyStartByBlitz);

    // Created before the first reward, since it notes how many windows are already waiting and
    // Finish puts the reward window right behind them.
    Spoils spoils(player);
    spoils.Add(Payout(player.League(), result));
    spoils.Add(TrophiesFor(player, result.BattleResult, match.enemyTrophies));
    spoils.AddUnlisted(ExpFor(result));
    if (won) spoils.AddChest(RollChest(player));
    spoils.AddCollected(ResourceType::Crown, *player.state.CrownInfo, result.PlayerScore);
    int rainbows = std::max(0, puzzle.TotalRecord->BlockSpirits.ValueAt(0));
    spoils.AddCollected(ResourceType::Rainbow, *player.state.RainbowInfo, rainbows);
    RewardInfo energy = AddEnergy(player, *request.BattleReport, spoils);
    // CountResult has already added this win, so the offer comes at wins 3, 6, 9 and so on.
    // Without the check for a win, a defeat that follows the third win would bring it again.
    if (won && player.User().TotalWin % WINS_PER_KEY_OFFER == 0) OfferKeys(player);

    RecordGame(player, puzzle, match.blitz);
    return {result, spoils.Finish(), energy, match.blitz};
}

}  // namespace Vorn::Server
