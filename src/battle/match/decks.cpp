/*
 * Fills and spends the units' spirit and summons for the opponent. EnemyDeck replays a recorded
 * puzzle: the record gives a rate for each element, the rate fills a store, portions of the store
 * go to the units, and full units are summoned. StageDeck instead spawns the waves of a stage by
 * the clock. Both register their units in the battle statistics in deck order, so that a slot
 * means the same in both places.
 */
#include "battle/match/decks.h"

#include "gamedata/data_mgr.h"

namespace Vorn {
namespace {

constexpr float SECONDS_PER_MS = 0.001f;

}  // namespace

std::vector<int> UnitIdsOf(const UserDeckInfo& deck) {
    std::vector<int> ids;
    // Units beyond the player limit are left out without notice.
    for (const auto& unit : deck.UnitInfos | std::views::take(MAX_UNITS_PLAYER)) ids.push_back(unit->UnitId);
    return ids;
}

BattleUnit::BattleUnit(int index, int unitId) : index(index), unitData(DataMgr::Instance()->GetUnitData(unitId)) {}

bool BattleGauge::IsFillable(const Battlefield& field) const {
    // With the team full, a gauge still takes spirit until the reserved amount covers one summon:
    // at cost 10, a reserve of 8 is fillable and one of 10 is not. With room there is no such
    // limit.
    return IsValid() && (field.HasRoomFor(UnitSide::Player, *unitData) || reserved < unitData->Cost);
}

void BattleGauge::Consume() {
    const int cost = std::max(0, unitData->Cost);
    // What exceeds the cost stays for the next summon: 13 spirit at cost 10 leaves 3.
    spirit = std::max(0, spirit - cost);
    reserved = std::max(0, reserved - cost);
}

BattleDeck::BattleDeck(BattleStat& stat, UnitSide side, std::span<const int> unitIds) {
    for (const int id : unitIds) {
        battleUnits.emplace_back(static_cast<int>(battleUnits.size()), id);
        stat.AddUnit(side, id);
    }
}

BattleDeck::BattleDeck(BattleStat& stat, UnitSide side, const UserDeckInfo& deck)
    : BattleDeck(stat, side, UnitIdsOf(deck)) {}

EnemyDeck::EnemyDeck(Battlefield& field, const BattleInfo& battleInfo)
    : BattleDeck(field.Stat(), UnitSide::Opponent, *battleInfo.UserDeck),
      field(field),
      puzzle(battleInfo.Puzzle),
      updateRecord(!puzzle->SampledRecords.empty()) {
    if (!updateRecord) Follow(puzzle->TotalRecord);
}

// The order matters: the rate is chosen before it is applied, and the units get their spirit
// before the check for full ones. Returns the spirit handed out, which the battle adds to the
// opponent's potion count.
int EnemyDeck::OnUpdateDelta(int ms, float matchTime) {
    if (updateRecord) UpdateRecord(matchTime);
    const float seconds = static_cast<float>(ms) * SECONDS_PER_MS;
    for (int element = 0; element < TOTAL_ELEMENTAL_TYPE; ++element)
        battleSpirits[element] += seconds * battleSPS[element];
    const int handedOut = HandOutSpirit();
    SummonFullUnits();
    return handedOut;
}

void EnemyDeck::UpdateRecord(float matchTime) {
    if (matchTime > puzzle->TotalRecord->End) {
        // Past the end of the recording the opponent plays on at its average.
        updateRecord = false;
        Follow(puzzle->TotalRecord);
    } else if (!currentRecord || matchTime > currentRecord->End) {
        const auto window = std::ranges::find_if(puzzle->SampledRecords, [&](const auto& record) {
            // A window excludes its start and includes its end, so at second 5 the window from 0
            // to 5 applies and not the one from 5 to 10.
            return record->Start < matchTime && matchTime <= record->End;
        });
        Follow(window == puzzle->SampledRecords.end() ? nullptr : *window);
    }
}

void EnemyDeck::Follow(Ref<PuzzleInfo::SpiritRecord> record) {
    currentRecord = std::move(record);
    const float length = currentRecord->End - currentRecord->Start;
    for (int element = 0; element < TOTAL_ELEMENTAL_TYPE; ++element) {
        const float rate =
            length > 0 ? static_cast<float>(currentRecord->BlockSpirits.ValueAt(element + 1)) / length : 0;
        battleSPS[element] = std::isfinite(rate) ? rate : 0;
    }
}

int EnemyDeck::HandOutSpirit() {
    int handedOut = 0;
    for (int element = 0; element < TOTAL_ELEMENTAL_TYPE; ++element) {
        // At most one portion an element leaves the store in a step; the rest waits for later
        // steps.
        if (battleSpirits[element] <= SPIRIT_PER_TIME) continue;
        battleSpirits[element] -= SPIRIT_PER_TIME;
        for (BattleUnit& unit : battleUnits) {
            if (static_cast<int>(unit.GetElementalType()) != element + 1) continue;
            unit.AddSpirit(SPIRIT_PER_TIME);
            // Each unit of the element gets the full portion, so two such units count it twice in
            // the total though the store paid once.
            handedOut += SPIRIT_PER_TIME;
        }
    }
    return handedOut;
}

void EnemyDeck::SummonFullUnits() {
    for (BattleUnit& unit : battleUnits) {
        // A full unit without room keeps its spirit and is tried again in the next step.
        if (!unit.IsFull() || !field.HasRoomFor(UnitSide::Opponent, *unit.Data())) continue;
        field.SpawnEnemyUnit(unit.Index(), unit.Data());
        unit.ResetSpirit();
    }
}

// The base is initialised before the members, so it reads the units before stageData is moved into
// stage.
StageDeck::StageDeck(Battlefield& field, Ref<StageData> stageData)
    : BattleDeck(field.Stat(), UnitSide::Opponent, stageData->Units), field(field), stage(std::move(stageData)) {}

void StageDeck::OnUpdateDelta(int ms) {
    totalSeconds += static_cast<float>(ms) * SECONDS_PER_MS;
    // Looks just at the next wave, so waves must be listed by time. One wave at most starts in a
    // step, and any others that are due follow in the next steps.
    if (nextWave >= stage->WaveDatas.size() || totalSeconds <= static_cast<float>(stage->WaveDatas[nextWave]->Second))
        return;
    for (const int64_t position : stage->WaveDatas[nextWave++]->SpawnIds) {
        // Spawn ids count from 1. An entry that fails the check is dropped for good, as the wave
        // has already been passed.
        if (!IsPossibleToSpawn(position - 1)) continue;
        const BattleUnit& unit = battleUnits[position - 1];
        field.SpawnEnemyUnit(unit.Index(), unit.Data());
    }
}

}  // namespace Vorn
