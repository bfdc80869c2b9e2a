#pragma once

#include <vector>

#include "session/deck/user_deck.h"

namespace Vorn {

// The storage that the server keeps for the client: the presets, and the unit groups that are marked as new.
class UserSession {
public:
    static constexpr int DECK_PRESET_COUNT = 3;

    void InitStorage(const Ref<UserStorageInfo>& received, const PlayerState& owned, const UserDeck& deck);
    void UpdateStorage(const Ref<UserStorageInfo>& received);
    // Marks the groups that the player did not own before.
    void UpdateUnits(const PlayerState& owned);
    // The storage stays.
    void Reset();

    bool HasUnitGroup(int groupId) const;
    bool IsNewUnitGroup(int groupId) const;
    bool IsNewUnitGroupFound(int groupId) const;
    void ClearNewUnitGroup(int groupId);
    void ClearNewUnitGroupFound(int groupId);
    Ref<UserDeckPreset> GetPreset(int idx) const { return storage.Presets.ValueAt(idx); }

    UserStorageInfo& UserStorage() { return storage; }
    bool IsInitialized() const { return isInitialized; }
    // The storage has to go with the next deck change.
    bool IsChanged() const { return isChanged; }

private:
    void InitUnitGroups(const PlayerState& owned, const UserDeck& deck);
    void InitPresets(const UserDeck& deck);

    UserStorageInfo storage;
    std::vector<int> unitGroupIds;
    bool isInitialized = false;
    bool isChanged = false;
};

}  // namespace Vorn
