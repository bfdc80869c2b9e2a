#pragma once

#include <array>
#include <vector>

#include "battle/match/battlefield.h"
#include "protocol/tables/stages.h"

namespace Vorn {

inline constexpr int MAX_UNITS_PLAYER = 5;
inline constexpr int TOTAL_ELEMENTAL_TYPE = 5;

// The units of a deck that take part: its first five.
std::vector<int> UnitIdsOf(const UserDeckInfo& deck);

// A slot of a deck. Its row is absent when the tables do not know the unit.
class BattleUnit {
public:
    BattleUnit(int index, int unitId);

    int Index() const { return index; }
    const Ref<UnitData>& Data() const { return unitData; }
    int UnitID() const { return unitData->Id; }
    bool IsValid() const { return unitData != nullptr; }
    ElementalType GetElementalType() const { return unitData->ElementalType; }
    int GetCapacity() const { return unitData->Capacity; }

    int Spirit() const { return spirit; }
    bool IsFull() const { return IsValid() && spirit >= unitData->Cost; }
    void AddSpirit(int amount) { spirit += IsValid() ? amount : 0; }
    void ResetSpirit() { spirit = 0; }

protected:
    int index;
    Ref<UnitData> unitData;
    int spirit = 0;
};

// A slot of the player's, which the puzzle fills. Spirit is reserved when it sets off and added when it arrives.
class BattleGauge : public BattleUnit {
public:
    using BattleUnit::BattleUnit;

    // While its unit would not fit on the field, a gauge takes no more than one summon costs.
    bool IsFillable(const Battlefield& field) const;
    void Reserve(int amount) { reserved += IsValid() ? amount : 0; }
    // Pays for a summon and keeps the rest.
    void Consume();

private:
    int reserved = 0;
};

// The slots of one side. Each gets its record in the statistics.
class BattleDeck {
public:
    BattleDeck() = default;
    BattleDeck(BattleStat& stat, UnitSide side, std::span<const int> unitIds);
    BattleDeck(BattleStat& stat, UnitSide side, const UserDeckInfo& deck);

    const std::vector<BattleUnit>& BattleUnits() const { return battleUnits; }

protected:
    std::vector<BattleUnit> battleUnits;
};

// A recorded opponent: it earns spirit at the rate at which its player once cleared blocks.
class EnemyDeck : public BattleDeck {
public:
    static constexpr int SPIRIT_PER_TIME = 3;

    EnemyDeck(Battlefield& field, const BattleInfo& battleInfo);

    // Answers how much spirit it handed out.
    int OnUpdateDelta(int ms, float matchTime);

private:
    void UpdateRecord(float matchTime);
    void Follow(Ref<PuzzleInfo::SpiritRecord> record);
    int HandOutSpirit();
    void SummonFullUnits();

    Battlefield& field;
    Ref<PuzzleInfo> puzzle;
    std::array<float, TOTAL_ELEMENTAL_TYPE> battleSpirits{};
    std::array<float, TOTAL_ELEMENTAL_TYPE> battleSPS{};
    Ref<PuzzleInfo::SpiritRecord> currentRecord;
    bool updateRecord;
};

// A stage's scripted waves.
class StageDeck : public BattleDeck {
public:
    StageDeck(Battlefield& field, Ref<StageData> stageData);

    void OnUpdateDelta(int ms);
    bool IsPossibleToSpawn(int64_t id) const { return id >= 0 && id < std::ssize(battleUnits); }

private:
    Battlefield& field;
    Ref<StageData> stage;
    size_t nextWave = 0;
    float totalSeconds = 0;
};

}  // namespace Vorn
