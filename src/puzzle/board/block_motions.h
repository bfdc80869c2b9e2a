#pragma once

#include "puzzle/board/puzzle_block.h"

namespace Vorn {

// Two neighbours changing places on screen. The grid changes only once they have arrived.
class BlockSwap {
public:
    static constexpr int TRASITION_DURATION = 200;

    BlockSwap(PuzzleBlock& source, PuzzleBlock& target) : sourceBlock(&source), targetBlock(&target) {}

    PuzzleBlock& SourceBlock() const { return *sourceBlock; }
    PuzzleBlock& TargetBlock() const { return *targetBlock; }
    bool IsReversing() const { return isReversing; }
    bool IsDone() const { return transitionMs >= DurationMs(); }

    void Process(int ms);
    // Sends them back, twice as fast.
    void Reverse();

private:
    int DurationMs() const { return isReversing ? TRASITION_DURATION / 2 : TRASITION_DURATION; }

    PuzzleBlock* sourceBlock;
    PuzzleBlock* targetBlock;
    int transitionMs = 0;
    bool isReversing = false;
};

// A block dropping from rest. Its time is fixed by the rows it crosses, whatever height it really starts from.
class BlockFall {
public:
    static constexpr int TRANSITION_DURATION = 200;  // For each row.

    // `overshoot` is how far below the target row it ends.
    BlockFall(PuzzleBlock& block, int targetRow, float overshoot = 0);

    PuzzleBlock& Block() const { return *block; }
    Coordinate Target() const { return {targetRow, block->cell.col}; }
    bool IsDone() const { return transitionMs >= transitionDurationMs; }

    // Takes the time from the real distance instead.
    void RecalcDuration();
    void Process(int ms);

private:
    PuzzleBlock* block;
    int targetRow;
    float startHeight;
    float endHeight;
    int transitionDurationMs;
    int transitionMs = 0;
};

}  // namespace Vorn
