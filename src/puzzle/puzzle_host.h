#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "protocol/tables/units.h"

namespace Vorn {

// What a match fixes about its board.
struct PuzzleSetup {
    std::vector<int> weights;  // One for each colour, from the player's tower.
    std::optional<int> seed;   // That of the opponent's record.
    float hintTime = 3;        // With the tower's attribute applied.
    float spiritSampleRate = 0;
    bool tutorial = false;
    std::string playerName;
};

// What the puzzle needs of the battle that it powers.
class IPuzzleHost {
public:
    enum class HudPart { Deck, Cost, Blitz };

    // Asked once, on the puzzle's first frame.
    virtual PuzzleSetup GetPuzzleSetup() const = 0;

    virtual void UpdateBattleTime(int ms) = 0;
    virtual float TotalTime() const = 0;
    virtual bool IsExtended() const = 0;

    // The deck slots whose gauges take spirit of that element now, in deck order.
    virtual std::vector<int> FillableGauges(ElementalType element) const = 0;
    // Where the slot's card is, in window pixels.
    virtual Vec3 GaugePosition(int index) const = 0;
    virtual void ReservePlayerSpirit(int index, int amount) = 0;
    virtual void AddPlayerSpirit(int index, int amount) = 0;
    virtual void AddPlayerPotions(int amount) = 0;

    virtual void AddEnergy(int amount) = 0;
    virtual bool IsFullEnergy() const = 0;
    virtual void ClearEnergy() = 0;

    // Moves are free unless a host rations them.
    virtual bool HasMoveEnergy() const { return true; }
    virtual bool HasEnoughMoveEnergy() const { return true; }
    virtual bool UseMoveEnergy() { return true; }
    virtual void TakeMoveEnergy() {}

    // For the tutorial.
    bool IsDemo = false;  // While it leads the player through its scripted moves.
    virtual void PauseFight() = 0;
    virtual void ResumeFight() = 0;
    virtual void SetCameraArea(bool enable) = 0;
    virtual void Highlight(HudPart part) = 0;

protected:
    ~IPuzzleHost() = default;
};

}  // namespace Vorn
