/*
 * Holds a deck as a tower and a fixed row of unit slots, and converts it to and from the server's
 * records and presets. Each slot keeps the unit's Seq and its UnitId in two parallel arrays, which
 * every change has to write together. Edits check ownership against the PlayerState that the
 * caller passes in, as the deck keeps no reference to it.
 */
#include "session/deck/user_deck.h"

#include "gamedata/data_mgr.h"
#include "session/state/player_state.h"

namespace Vorn {
namespace {

// Absent unless the player owns the unit and the tables know it.
Ref<UnitInfo> UsableUnit(int64_t seq, const PlayerState& owned) {
    const auto unit = owned.GetUnitInfo(seq);
    return unit && DataMgr::Instance()->GetUnitData(unit->UnitId) ? unit : nullptr;
}

}  // namespace

void UserDeck::Initialize(const Ref<UserDeckInfo>& info) {
    if (info->TowerInfo) towerSeq = info->TowerInfo->Seq;
    // A list of any other length leaves all slots as they were, although the tower has been taken
    // by then.
    if (info->UnitInfos.size() != USER_DECK_UNIT_MAX) return;
    for (int slot = 0; slot < USER_DECK_UNIT_MAX; ++slot) {
        unitDeckSeqs[slot] = info->UnitInfos[slot]->Seq;
        unitDeckIds[slot] = info->UnitInfos[slot]->UnitId;
    }
}

// A slot whose unit the player does not own keeps its present unit. DeckSync therefore fills a
// preset with the server's deck before it copies into it.
void UserDeck::CopyFrom(const UserDeckPreset& preset, const PlayerState& owned) {
    towerSeq = preset.TowerSeq;
    for (int slot = 0; slot < USER_DECK_UNIT_MAX; ++slot) ChangeUnitSeq(slot, preset.UnitSeqs.ValueAt(slot), owned);
}

UserDeckPreset UserDeck::ToPreset() const {
    return {towerSeq, std::vector(unitDeckSeqs.begin(), unitDeckSeqs.end())};
}

void UserDeck::ChangeUnitSeq(int idx, int64_t seq, const PlayerState& owned) {
    const auto unit = owned.GetUnitInfo(seq);
    if (!unit || !IsSlot(idx)) return;
    unitDeckSeqs[idx] = unit->Seq;
    unitDeckIds[idx] = unit->UnitId;
}

// Ownership is not checked, unlike in ChangeUnitSeq, so a slot whose unit is gone can still be
// traded.
void UserDeck::SwapSlots(int idx, int other) {
    if (!IsSlot(idx) || !IsSlot(other)) return;
    std::swap(unitDeckSeqs[idx], unitDeckSeqs[other]);
    std::swap(unitDeckIds[idx], unitDeckIds[other]);
}

bool UserDeck::IsValid(const PlayerState& owned) const {
    for (int slot = 0; slot < USER_DECK_UNIT_MAX; ++slot) {
        if (owned.GetUnitInfo(unitDeckSeqs[slot])->UnitId != unitDeckIds[slot]) return false;
    }
    return towerSeq != 0 && IsValid(ToPreset(), owned);
}

bool UserDeck::IsValid(const UserDeckPreset& preset, const PlayerState& owned) {
    for (int slot = 0; slot < USER_DECK_UNIT_MAX; ++slot) {
        if (!UsableUnit(preset.UnitSeqs.ValueAt(slot), owned)) return false;
    }
    return owned.GetTowerInfo(preset.TowerSeq) != nullptr;
}

// Each slot adds 1 or 0. With Seqs 11, 0 and 13, where 13 is no longer owned, only 11 can count.
int UserDeck::GetValidUnitCount(const PlayerState& owned) const {
    int count = 0;
    for (int slot = 0; slot < USER_DECK_UNIT_MAX; ++slot) {
        count += unitDeckSeqs[slot] > 0 && owned.GetUnitInfo(unitDeckSeqs[slot]) && unitDeckIds[slot] > 0 &&
                 DataMgr::Instance()->GetUnitData(unitDeckIds[slot]);
    }
    return count;
}

bool UserDeck::HasUnitGroup(int groupId) const {
    return std::ranges::any_of(unitDeckIds, [groupId](int id) {
        const auto row = DataMgr::Instance()->GetUnitData(id);
        return row && row->Group == groupId;
    });
}

// Gives the first match, or -1, on which DeckSync::SwapUnit falls back to ChangeUnit. In a deck of
// 11, 12, 13 the Seq 13 gives 2.
int UserDeck::GetUnitIdx(int64_t seq) const {
    const auto found = std::ranges::find(unitDeckSeqs, seq);
    return found == unitDeckSeqs.end() ? -1 : static_cast<int>(found - unitDeckSeqs.begin());
}

}  // namespace Vorn
