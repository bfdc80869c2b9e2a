/*
 * Keeps a local copy of the server's storage record and works out which unit groups are new.
 * InitStorage has to run first: it takes the groups already owned as known, and only then may
 * UpdateUnits mark what is added later. isChanged collects local edits and is cleared when a
 * received record replaces the copy.
 */
#include "session/deck/user_session.h"

#include "gamedata/data_mgr.h"
#include "session/state/player_state.h"

namespace Vorn {
namespace {

bool Contains(const std::vector<int>& groups, int groupId) {
    return std::ranges::find(groups, groupId) != groups.end();
}

std::vector<int> OwnedGroups(const PlayerState& owned) {
    std::vector<int> groups;
    for (const auto& unit : owned.UnitInfoList) {
        if (const auto row = DataMgr::Instance()->GetUnitData(unit->UnitId)) groups.push_back(row->Group);
    }
    return groups;
}

}  // namespace

// UpdateStorage comes first because it overwrites the storage and clears isChanged; pruning or
// presets done before it would be lost.
void UserSession::InitStorage(const Ref<UserStorageInfo>& received, const PlayerState& owned, const UserDeck& deck) {
    Log::Warning("{}", received ? "False" : "True");
    UpdateStorage(received);
    InitUnitGroups(owned, deck);
    InitPresets(deck);
    isInitialized = true;
}

void UserSession::UpdateStorage(const Ref<UserStorageInfo>& received) {
    if (!received) return;
    storage = *received;
    isChanged = false;
}

void UserSession::InitUnitGroups(const PlayerState& owned, const UserDeck& deck) {
    unitGroupIds = OwnedGroups(owned);
    // A group that is in the deck no longer counts as new.
    if (std::erase_if(storage.Units, [&](int group) { return deck.HasUnitGroup(group); }) > 0) isChanged = true;
}

// With one preset received, two copies of the deck are added; three or more stay as they are.
void UserSession::InitPresets(const UserDeck& deck) {
    while (storage.Presets.size() < DECK_PRESET_COUNT) storage.Presets.push_back(deck.ToPreset());
}

void UserSession::UpdateUnits(const PlayerState& owned) {
    if (!isInitialized) return;
    for (const int group : OwnedGroups(owned)) {
        // This also sees groups added earlier in the loop, so two new units of one group make one
        // entry.
        if (HasUnitGroup(group)) continue;
        unitGroupIds.push_back(group);
        storage.Units.push_back(group);
        storage.UnitsFound.push_back(group);
        isChanged = true;
    }
}

void UserSession::Reset() {
    unitGroupIds.clear();
    isInitialized = false;
}

bool UserSession::HasUnitGroup(int groupId) const {
    return Contains(unitGroupIds, groupId);
}

bool UserSession::IsNewUnitGroup(int groupId) const {
    return Contains(storage.Units, groupId);
}

bool UserSession::IsNewUnitGroupFound(int groupId) const {
    return Contains(storage.UnitsFound, groupId);
}

void UserSession::ClearNewUnitGroup(int groupId) {
    if (IsNewUnitGroup(groupId)) storage.Units.erase(std::ranges::find(storage.Units, groupId));
    isChanged = true;
}

void UserSession::ClearNewUnitGroupFound(int groupId) {
    std::erase(storage.UnitsFound, groupId);
}

}  // namespace Vorn
