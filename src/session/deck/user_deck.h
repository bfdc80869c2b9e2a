#pragma once

#include <array>

#include "protocol/state/collection.h"

namespace Vorn {

class PlayerState;

// Five units and a tower, by their Seq; 0 is an empty place. `owned` is where they are looked up.
struct UserDeck {
    static constexpr int USER_DECK_UNIT_MAX = 5;

    std::array<int64_t, USER_DECK_UNIT_MAX> unitDeckSeqs{};
    std::array<int, USER_DECK_UNIT_MAX> unitDeckIds{};
    int64_t towerSeq = 0;

    // Takes the tower if there is one, and the units if there are five.
    void Initialize(const Ref<UserDeckInfo>& info);
    void CopyFrom(const UserDeckPreset& preset, const PlayerState& owned);
    UserDeckPreset ToPreset() const;
    // An unknown slot or unit changes nothing.
    void ChangeUnitSeq(int idx, int64_t seq, const PlayerState& owned);
    // The two slots trade what they hold, owned or not; an unknown slot changes nothing.
    void SwapSlots(int idx, int other);

    bool IsValid(const PlayerState& owned) const;
    static bool IsValid(const UserDeckPreset& preset, const PlayerState& owned);
    int GetValidUnitCount(const PlayerState& owned) const;
    bool HasUnit(int64_t seq) const { return GetUnitIdx(seq) >= 0; }
    bool HasUnitGroup(int groupId) const;
    int GetUnitIdx(int64_t seq) const;  // -1 when it is in no slot.
    int64_t GetUnitSeq(int idx) const { return IsSlot(idx) ? unitDeckSeqs[idx] : 0; }

    bool operator==(const UserDeck&) const = default;

private:
    static bool IsSlot(int idx) { return idx >= 0 && idx < USER_DECK_UNIT_MAX; }
};

}  // namespace Vorn
