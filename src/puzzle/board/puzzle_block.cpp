#include "puzzle/board/puzzle_block.h"

namespace Vorn {

void PuzzleBlock::Become(PuzzleBlockState state, bool protect) {
    // No special takes a rainbow along, so two rainbows that were lines would fire each other for ever.
    if (IsRainbowed()) return;
    blockState = state;
    isProtected = protect;
}

void PuzzleBlock::Clear() {
    if (!std::exchange(isProtected, false)) {
        cleared = true;
    } else if (std::exchange(willBeRainbowed, false)) {
        blockType = PuzzleBlockType::Rainbow;
        blockState = PuzzleBlockState::Normal;
    }
}

void PuzzleBlock::EmptyClear() {
    Clear();
    wasted = cleared;
}

}  // namespace Vorn
