/*
 * Stores the player's deck and tower, and builds the views of an account that others are shown. A
 * deck is kept as sequence numbers in separate fields of the user, and DECK_SLOTS lets the code
 * walk them as a list. Writing goes through SetDeck, which checks ownership; reading looks the
 * numbers up again among the account's units and towers.
 */
#include "server/rules/deck.h"

#include <array>

namespace Vorn::Server {
namespace {

constexpr int PRESET_COUNT = 3;
// The length of this array is also the deck size that SetDeck demands and the limit for each
// stored preset.
constexpr std::array DECK_SLOTS{&UserInfo::UnitDeck1, &UserInfo::UnitDeck2, &UserInfo::UnitDeck3, &UserInfo::UnitDeck4,
                                &UserInfo::UnitDeck5};

// Rows that share a group count once: groups 1, 1 and 2 give 2.
size_t UnitGroupCount(const Tables& tables) {
    std::set<int> groups;
    for (const auto& unit : tables.UnitData) groups.insert(unit->Group);
    return groups.size();
}

// The game keeps three presets of a deck each, and marks each unit group as new or found at most once.
bool IsStorageOfTheGame(const Tables& tables, const UserStorageInfo& storage) {
    auto isDeck = [](const Ref<UserDeckPreset>& preset) { return preset->UnitSeqs.size() <= DECK_SLOTS.size(); };
    const size_t groups = UnitGroupCount(tables);
    return storage.PresetIndex >= 0 && storage.PresetIndex < PRESET_COUNT &&
           std::ssize(storage.Presets) <= PRESET_COUNT && std::ranges::all_of(storage.Presets, isDeck) &&
           storage.Units.size() <= groups && storage.UnitsFound.size() <= groups;
}

}  // namespace

void SetDeck(Player& player, const List<int64_t>& units, int64_t tower) {
    // The set drops repeats, so units 4, 4, 5, 6, 7 leave four against five and are refused.
    bool distinct = std::set(units.begin(), units.end()).size() == units.size();
    Require(distinct && units.size() == DECK_SLOTS.size(), "INVALID_DECK");
    for (size_t slot = 0; slot < units.size(); ++slot) {
        player.User().*DECK_SLOTS[slot] = Owned(player.state.UnitInfo, units[slot]).Seq;
    }
    player.User().Tower = Owned(player.state.TowerInfo, tower).Seq;
}

UserDeckInfo DeckOf(const Account& account) {
    UserDeckInfo deck{.Uid = account.Uid(), .TowerInfo = Owned(account.state.TowerInfo, account.User().Tower)};
    for (auto slot : DECK_SLOTS) deck.UnitInfos.push_back(Owned(account.state.UnitInfo, account.User().*slot));
    return deck;
}

// Fields that are not named here keep their defaults, so a new field of UserInfo stays hidden from
// others until it is added to this list.
UserInfo ShownUserOf(const Account& account) {
    const UserInfo& user = account.User();
    return {.Uid = user.Uid,
            .Name = user.Name,
            .LeagueId = user.LeagueId,
            .RegionId = user.RegionId,
            .TotalWin = user.TotalWin,
            .Level = user.Level,
            .TrophyPoint = user.TrophyPoint,
            .AdventureWin = user.AdventureWin,
            .ChallengeWinRecord = user.ChallengeWinRecord,
            .RecentBattleRecords = user.RecentBattleRecords,
            .RecentPuzzleRecords = user.RecentPuzzleRecords,
            .RecentWinRate = user.RecentWinRate,
            .RecentPps = user.RecentPps};
}

UserDetailInfo ProfileOf(const Account& account) {
    return {ShownUserOf(account), DeckOf(account)};
}

DeckChangeRes Answer(Player& player, const DeckChangeReq& request) {
    SetDeck(player, request.UnitDeck, request.Tower);
    // Without a storage the request changes the deck alone, and the stored presets stay as they
    // were.
    if (!request.Storage) return {};
    const UserStorageInfo& storage = *request.Storage;
    Require(IsStorageOfTheGame(player.tables, storage), "INVALID_DECK");
    player.storage = storage;
    return {storage};
}

TowerChangeRes Answer(Player& player, const TowerChangeReq& request) {
    player.User().Tower = Owned(player.state.TowerInfo, request.Seq).Seq;
    return {};
}

}  // namespace Vorn::Server
