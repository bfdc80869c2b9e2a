#pragma once

#include "engine/ui/controls.h"

namespace Vorn {

// Shows the energy that special blocks earn. When it is full the puzzle plays a blitz.
class BattleBlitzWidget : public Component {
public:
    static constexpr float BLITZ_MULTIPLIER = 1000;

    Handle<ValueBar> blitzBar;
    Handle<Label> blitzCountTmt;
    Handle<Object> icon;
    Handle<Object> highlight;

    void UpdateBar(int energy);
    void Highlight();

private:
    int shownEnergy = 0;
};

}  // namespace Vorn
