#pragma once

#include "battle/match/battle.h"
#include "engine/scene/routine.h"
#include "engine/ui/label.h"

namespace Vorn {

// Counts the seconds before the fight, and calls its start.
class Countdown : public Component {
public:
    Handle<Battle> battle;
    Handle<Label> label;

private:
    void OnFirstFrame() override;
    Routine Count();
    void CallFight();
    void Stamp(const char* sound);

    Task counting;
};

}  // namespace Vorn
