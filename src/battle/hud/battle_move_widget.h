#pragma once

#include "battle/match/battle.h"
#include "engine/ui/controls.h"

namespace Vorn {

// A meter of moves that refill over time. Moves are free in the match, so the arena has none.
class BattleMoveWidget : public Component {
public:
    static constexpr float MAX_MOVE = 10;
    static constexpr float MOVE_MULTIPLIER = 1000;

    Handle<Battle> battle;
    Handle<ValueBar> moveBar;
    Handle<Label> moveTmt;
    Handle<Label> moveCountTmt;
    Handle<Object> highlight;

    void UpdateEnergy(int ms);
    // Whether a whole move was there.
    bool UseEngergy();
    bool HasEngergy() const { return moveEnergy > 1; }
    bool HasEnoughEnergy() const { return moveEnergy > 2; }

    void UpdateBar();
    void Highlight();
    // Flickers for about as long as the next move is away.
    void Warn(bool warning);
    void Double() { moveTmt->SetText(moveTmt->Text() + "2x"); }

private:
    void OnFirstFrame() override;

    float moveEnergy = 0;
    float movePerSec = 0;
    float movePerSecExt = 0;
};

}  // namespace Vorn
