/*
 * Runs the part of a match that is common to all kinds. BeginMatch notes the id and both towers'
 * full hit points in the ledger, and EndMatch compares the reported hit points with them to decide
 * the result and count the daily quests. Spoils then grants the rewards at once while keeping two
 * lists: what the result window shows, and what flies to the counters in the lobby. Finish must
 * come last, as it queues the second list and returns the first.
 */
#include "server/rules/match.h"

#include <cmath>

#include "server/rules/chest_slots.h"
#include "server/rules/collecting_chests.h"
#include "server/rules/deck.h"
#include "server/rules/quests.h"
#include "server/rules/towers.h"
#include "server/secrets.h"

namespace Vorn::Server {
namespace {

constexpr int WIN_EXP = 10;
constexpr int OTHER_EXP = 4;
constexpr int MAX_SUMMONS_OF_A_UNIT = 1000;

// A tower loses a crown with each third of its hit points.
int CrownsLost(int hitPoints, int fullHitPoints) {
    // With 1000 full hit points the limits are 0, 333 and 667: a tower left with 700 loses no
    // crown, one with 500 loses one, with 300 two, and with 0 all three.
    int lost = 0;
    for (int third = 0; third < Match::CROWNS; ++third) {
        if (hitPoints <= std::nearbyint(static_cast<double>(fullHitPoints) / Match::CROWNS * third)) ++lost;
    }
    return lost;
}

BattleResultInfo Judge(const Match& match, const BattleReportInfo& report) {
    int taken = CrownsLost(report.EnemyTowerHp, match.enemyTowerHp);
    int lost = CrownsLost(report.PlayerTowerHp, match.playerTowerHp);
    if (taken == lost) return {BattleResult::Draw, taken, lost};
    return {taken > lost ? BattleResult::Win : BattleResult::Lose, taken, lost};
}

}  // namespace

void BeginMatch(Player& player, Match match, const TowerInfo& enemyTower) {
    // Fixed at the start, so a deck or tower changed during the match does not alter how the
    // report is judged.
    match.playerTowerHp = HitPoints(player.tables, *DeckOf(player).TowerInfo);
    match.enemyTowerHp = HitPoints(player.tables, enemyTower);
    player.ledger.match = std::move(match);
}

BattleInfo BeginMatch(Player& player, Match::Kind kind, BattleInfo enemy, bool blitz) {
    enemy.BattleGuid = RandomToken();
    enemy.Map = player.chance.Pick(player.League().Map);
    enemy.IsBlitz = blitz;
    Match match{.kind = kind, .id = enemy.BattleGuid, .blitz = blitz, .enemyTrophies = enemy.UserInfo->TrophyPoint};
    BeginMatch(player, match, *enemy.UserDeck->TowerInfo);
    return enemy;
}

BattleResultInfo EndMatch(Player& player, Match::Kind kind, std::string_view id, const Ref<BattleReportInfo>& report) {
    // Takes the match out of the ledger before the checks, so a second report with the same id
    // finds nothing to match.
    Match match = std::exchange(player.ledger.match, {});
    Require(report && match.kind == kind && match.id == id, "NO_SUCH_MATCH");
    BattleResultInfo result = Judge(match, *report);
    Tally(player, FinishCond::DailyStart);
    Tally(player, FinishCond::DailyGetFlag, result.PlayerScore);
    if (result.BattleResult == BattleResult::Win) Tally(player, FinishCond::DailyWin);
    for (const auto& unit : report->UnitStats) {
        if (unit->UnitSide != UnitSide::Player) continue;
        // The count comes from the client, so it is held between 0 and the limit before it moves a
        // quest.
        Tally(player, FinishCond::DailyUnitSpawn, std::clamp(unit->Spawns, 0, MAX_SUMMONS_OF_A_UNIT));
    }
    return result;
}

Resource ExpFor(const BattleResultInfo& result) {
    return Resource::WithAmount(ResourceType::Exp, result.BattleResult == BattleResult::Win ? WIN_EXP : OTHER_EXP);
}

void Spoils::Add(const Resource& item) {
    // Only zero is left out: a loss of trophies is negative and still has to be granted and shown.
    if (item.Amount == 0) return;
    AddUnlisted(item);
    listed.Rewards.push_back(item);
}

void Spoils::AddUnlisted(const Resource& item) {
    Grant(player, item);
    flown.Rewards.push_back(item);
}

void Spoils::AddCollected(ResourceType type, ChestInfo& chest, int amount) {
    // The chest may take less than it is offered, and only what it took is shown.
    Resource taken = Resource::WithAmount(type, Collect(player, chest, amount));
    if (taken.Amount <= 0) return;
    listed.Rewards.push_back(taken);
    flown.Rewards.push_back(taken);
}

TreasureInfo* Spoils::AddChest(int treasureId) {
    Resource chest{ResourceType::Treasure, treasureId, 1};
    // The result window shows the chest even when no slot is free, but it flies to the lobby only
    // if it was placed.
    listed.Rewards.push_back(chest);
    TreasureInfo* slot = PlaceChest(player, treasureId);
    if (slot) flown.Rewards.push_back(chest);
    // The slot window appears only when the chest found no place and there is a further slot to
    // point to.
    if (!slot && NextSlot(player)) player.Announce(DisplayInfo::DisplayType::Slot);
    return slot;
}

RewardInfo Spoils::Finish() {
    // The spoils land before the level or the league that they brought is celebrated.
    auto& displays = player.state.DisplayInfo;
    if (!flown.Rewards.empty()) {
        // With one window waiting before the match and a level-up added by the spoils, the reward
        // goes to index 1, between the two.
        displays.insert(displays.begin() + firstDisplay, DisplayInfo{DisplayInfo::DisplayType::BattleReward, flown});
    }
    return listed;
}

}  // namespace Vorn::Server
