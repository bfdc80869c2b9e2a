/*
 * Moves blocks on screen as time is fed in, touching only their positions. The cells and the grid
 * stay as they are, so whoever runs a motion must update them once IsDone answers true.
 */
#include "puzzle/board/block_motions.h"

namespace Vorn {
namespace {

float Progress(int ms, int durationMs) {
    // The comparison also covers a duration of zero, which would otherwise divide by zero.
    return ms >= durationMs ? 1 : static_cast<float>(ms) / static_cast<float>(durationMs);
}

}  // namespace

void BlockSwap::Process(int ms) {
    transitionMs += ms;
    const float progress = Progress(transitionMs, DurationMs());
    // The way back starts at 1, where a finished swap left the blocks.
    const float away = isReversing ? 1 - progress : progress;
    sourceBlock->position = glm::mix(sourceBlock->cell.Position(), targetBlock->cell.Position(), away);
    targetBlock->position = glm::mix(targetBlock->cell.Position(), sourceBlock->cell.Position(), away);
}

void BlockSwap::Reverse() {
    isReversing = true;
    transitionMs = 0;
}

BlockFall::BlockFall(PuzzleBlock& block, int targetRow, float overshoot)
    : block(&block),
      targetRow(targetRow),
      startHeight(block.position.y),
      endHeight(static_cast<float>(targetRow) - overshoot),
      transitionDurationMs((block.cell.row - targetRow) * TRANSITION_DURATION) {}

void BlockFall::RecalcDuration() {
    transitionDurationMs = RoundToInt(std::abs(endHeight - startHeight) * TRANSITION_DURATION);
}

void BlockFall::Process(int ms) {
    transitionMs += ms;
    const float progress = Progress(transitionMs, transitionDurationMs);
    // Squaring makes the fall speed up: halfway through its time it has covered a quarter of the
    // distance.
    block->position.y = IsDone() ? endHeight : Lerp(startHeight, endHeight, progress * progress);
}

}  // namespace Vorn
