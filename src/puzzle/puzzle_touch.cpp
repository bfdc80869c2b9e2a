/*
 * Follows the held pointer in the board's space. A press on a block selects it, and a drag away
 * from the pressed point queues a swap with the neighbour on the lockstep clock, from which the
 * puzzle takes it in a later step.
 */
#include "puzzle/puzzle_touch.h"

#include "engine/ui/pointer.h"
#include "puzzle/lockstep_mgr.h"

namespace Vorn {
namespace {

// The larger part of the movement decides, and a tie goes to the vertical: (0.3, -0.1) is RIGHT,
// (0.2, 0.2) is UP.
Coordinate DirectionOf(Vec2 movement) {
    if (std::abs(movement.x) > std::abs(movement.y)) return movement.x > 0 ? Step::RIGHT : Step::LEFT;
    return movement.y > 0 ? Step::UP : Step::DOWN;
}

// Any block, in the board or on its way into it, that the point is over.
PuzzleBlock* BlockUnder(const PuzzleGrid& grid, Vec2 point) {
    // Compares drawn positions, not cells, so a block in motion is found where it is seen.
    const auto touched = std::ranges::find_if(
        grid.Blocks(), [&](const auto& block) { return Rect::Around(block->position, Vec2{1}).Contains(point); });
    return touched == grid.Blocks().end() ? nullptr : touched->get();
}

// Only a block that has reached the board takes part in a swap.
bool IsOnBoard(const PuzzleBlock* block) {
    return block && PuzzleGrid::IsValidRowCol(block->cell);
}

}  // namespace

void PuzzleTouch::Update(const Object& board, const PuzzleGrid& grid) {
    const auto& input = World::Get<Input>();
    if (!input.IsPointerHeld()) return Deselect();

    const Vec2 point = board.ToLocal({input.PointerPosition(), 0});
    // Stored in every held frame, so the swap's direction follows the latest movement, while the
    // distance is measured from the pressed point.
    const Vec2 movement = point - std::exchange(lastPosition, point);
    if (input.PointerWentDown()) {
        if (World::Get<Pointer>().PressedObject() == &board) Select(grid, point);
    } else if (selectedBlock && movement != Vec2{0} && BlockUnder(grid, point) &&
               glm::distance(point, selectedPosition) > BLOCK_SWAP_BIAS) {
        QueueSwap(grid, movement);
    }
}

void PuzzleTouch::Select(const PuzzleGrid& grid, Vec2 point) {
    PuzzleBlock* touched = BlockUnder(grid, point);
    selectedBlock = IsOnBoard(touched) ? touched : nullptr;
    selectedPosition = point;
}

void PuzzleTouch::QueueSwap(const PuzzleGrid& grid, Vec2 movement) {
    const Coordinate from = selectedBlock->cell;
    const Coordinate to = from + DirectionOf(movement);
    // Returns with the block still selected, so the same drag can turn towards another neighbour.
    if (!IsOnBoard(grid.At(to))) return;

    LockstepMgr& clock = *LockstepMgr::Instance();
    if (clock.HasInput()) Log::Info("Lockstep already has a input event.");
    clock.AddInputEvent(from.row, from.col, to.row, to.col);
    // Only a new press selects again, so the rest of this drag does nothing.
    Deselect();
}

}  // namespace Vorn
