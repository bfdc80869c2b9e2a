#pragma once

#include <map>

#include "frame/singleton.h"

namespace Vorn {

// One swap on the board.
struct SwapEvent {
    int sourceRow, sourceColumn, targetRow, targetColumn;
};

// The battle's fixed-step clock. It turns frame time into whole simulation and input steps, and holds each swap for a
// step of a 100 ms grid, so that a match runs the same way at any frame rate. Nothing of it goes over the network.
class LockstepMgr : public Singleton<LockstepMgr> {
public:
    static constexpr int FRAME_MS = 50;
    static constexpr int INPUT_FRAME_MS = 25;
    static constexpr int FRAME_PER_TURN = 2;
    static constexpr int FRAME_PER_INPUT = 4;

    void Initialize();
    // Banks the frame's time, in whole milliseconds.
    void OnUpdate();

    bool IsProceedable() const { return accumulatedTime > FRAME_MS; }
    void Proceed();
    bool IsTurnFrame() const { return frame % FRAME_PER_TURN == 0; }
    int CurrentFrame() const { return frame; }

    bool IsInputProceedable() const { return inputAccumulatedTime > INPUT_FRAME_MS; }
    void ProceedInput();
    bool IsInputFrame() const { return inputFrame % FRAME_PER_INPUT == 0; }

    // The step that a new swap waits for. Only one fits in a step.
    int GetInputFrame() const { return (inputFrame + FRAME_PER_INPUT - 1) / FRAME_PER_INPUT * FRAME_PER_INPUT; }
    bool HasInput() const { return inputEvents.contains(GetInputFrame()); }
    void AddInputEvent(int sourceRow, int sourceColumn, int targetRow, int targetColumn);

    // The swap of this very step.
    bool HasInputEvent() const { return inputEvents.contains(inputFrame); }
    const SwapEvent& GetInputEvent() const { return inputEvents.at(inputFrame); }
    const std::map<int, SwapEvent>& InputEvents() const { return inputEvents; }

private:
    int accumulatedTime = 0;
    int frame = 0;
    int inputAccumulatedTime = 0;
    int inputFrame = 0;
    std::map<int, SwapEvent> inputEvents;
};

}  // namespace Vorn
