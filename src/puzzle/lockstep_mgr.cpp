/*
 * Banks each frame's time for two independent clocks, and takes it out again one fixed step at a
 * time.
 */
#include "puzzle/lockstep_mgr.h"

namespace Vorn {

void LockstepMgr::Initialize() {
    accumulatedTime = frame = inputAccumulatedTime = inputFrame = 0;
    inputEvents.clear();
}

void LockstepMgr::OnUpdate() {
    const int ms = RoundToInt(World::Current().DeltaTime() * 1000.0f);
    accumulatedTime += ms;
    inputAccumulatedTime += ms;
}

void LockstepMgr::Proceed() {
    ++frame;
    accumulatedTime -= FRAME_MS;
}

void LockstepMgr::ProceedInput() {
    ++inputFrame;
    inputAccumulatedTime -= INPUT_FRAME_MS;
}

void LockstepMgr::AddInputEvent(int sourceRow, int sourceColumn, int targetRow, int targetColumn) {
    // A step that already has a swap keeps it, as emplace does not overwrite. At input frame 5 the
    // key is 8.
    inputEvents.emplace(GetInputFrame(), SwapEvent{sourceRow, sourceColumn, targetRow, targetColumn});
}

}  // namespace Vorn
