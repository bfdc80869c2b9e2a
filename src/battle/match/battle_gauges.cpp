/*
 * Finds the player gauges that can still take spirit and turns full gauges into units. Queries by
 * element go through FillableGauges, and the spirit calls ignore an index that has no gauge. A tap
 * and the regular UpdateDeck both end in SummonFromGauge, which pays, spawns and then fires
 * onSummoned. UpdateDeck also steps the opponent's deck, and stops once the battle is finished.
 */
#include "battle/match/battle.h"
#include "engine/audio/audio.h"

namespace Vorn {

std::vector<int> Battle::FillableGauges(ElementalType element) const {
    std::vector<int> slots;
    for (const BattleGauge& gauge : playerBattleGauge) {
        if (gauge.GetElementalType() == element && gauge.IsFillable(*this)) slots.push_back(gauge.Index());
    }
    return slots;
}

// The order counts among the fillable gauges, not the deck slots: with slots 1 and 3 fillable,
// order 1 gives slot 3 and order 2 gives nothing.
std::optional<int> Battle::FillableGauge(ElementalType element, int order) const {
    const std::vector<int> slots = FillableGauges(element);
    return order >= 0 && order < std::ssize(slots) ? std::optional{slots[order]} : std::nullopt;
}

int Battle::GetAvailableBattleUnitCount(ElementalType element) const {
    return static_cast<int>(FillableGauges(element).size());
}

// Slot 0 is also the answer when nothing matches, so it does not prove a match.
int Battle::GetTargetGaugeIndex(ElementalType element, int order) const {
    return FillableGauge(element, order).value_or(0);
}

Vec3 Battle::GetTargetGaugePosition(ElementalType element, int order) const {
    const auto slot = FillableGauge(element, order);
    return slot ? GaugePosition(*slot) : Vec3{0};
}

int Battle::GetBattleUnitCount(ElementalType element) const {
    return static_cast<int>(std::ranges::count_if(playerBattleGauge, [element](const BattleGauge& gauge) {
        return gauge.IsValid() && gauge.GetElementalType() == element;
    }));
}

Vec3 Battle::GaugePosition(int index) const {
    return index >= 0 && index < std::ssize(cards) ? cards[index]->Position() : Vec3{0};
}

void Battle::ReservePlayerSpirit(int index, int amount) {
    if (HasGauge(index)) playerBattleGauge[index].Reserve(amount);
}

void Battle::AddPlayerSpirit(int index, int amount) {
    if (HasGauge(index)) playerBattleGauge[index].AddSpirit(amount);
}

int Battle::GetPlayerSpirit(int index) const {
    return HasGauge(index) ? playerBattleGauge[index].Spirit() : 0;
}

bool Battle::IsPlayerSpiritFull(int index) const {
    return HasGauge(index) && playerBattleGauge[index].IsFull();
}

void Battle::ConsumePlayerSpirit(int index) {
    if (HasGauge(index)) playerBattleGauge[index].Consume();
}

bool Battle::SummonByTap(int index) {
    if (finished || !IsPlayerSpiritFull(index)) return false;
    SummonFromGauge(index, false);
    // A tap can summon during a pause, so the pause is applied again once the new unit exists.
    if (paused) SetPaused(true);
    return true;
}

// The index is used unchecked here, so the caller must have made sure that the gauge exists and is
// full.
void Battle::SummonFromGauge(int index, bool automatic) {
    ConsumePlayerSpirit(index);
    SpawnPlayerUnit(index, playerBattleGauge[index].Data());
    World::Get<Audio>().Play("summon");
    onSummoned.Fire(index, automatic);
}

void Battle::UpdateDeck(int ms) {
    if (finished) return;
    for (const BattleGauge& gauge : playerBattleGauge) {
        // A spawn raises the team capacity at once, so a later gauge in this pass is tested
        // against the room that is left. A tap skips this test.
        if (gauge.IsFull() && HasRoomFor(UnitSide::Player, *gauge.Data())) SummonFromGauge(gauge.Index(), true);
    }
    if (enemyBattleDeck) AddPotionCount(UnitSide::Opponent, enemyBattleDeck->OnUpdateDelta(ms, totalTime));
    if (enemyStageDeck) enemyStageDeck->OnUpdateDelta(ms);
}

}  // namespace Vorn
