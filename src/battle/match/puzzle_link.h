/*
 * An abstract component through which the battle steps, stops and questions the board; a concrete
 * board must supply all six functions.
 */
#pragma once

#include "engine/scene/object.h"
#include "protocol/state/battle.h"
#include "puzzle/puzzle_host.h"

namespace Vorn {

// What the battle needs of the board.
class IPuzzle : public Component {
public:
    // Null until assigned, so no implementation may use it earlier.
    IPuzzleHost* host = nullptr;

    virtual void OnUpdate() = 0;
    virtual void OnUpdateDelta(int ms) = 0;
    virtual void Stop() = 0;
    virtual bool IsVacant() const = 0;
    virtual float PuzzleTime() const = 0;
    virtual PuzzleInfo GetPuzzleInfo(float totalTime) = 0;
};

}  // namespace Vorn
