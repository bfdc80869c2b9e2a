#pragma once

#include "engine/base/math.h"
#include "engine/scene/handle.h"

namespace Vorn {

enum class PuzzleBlockType { Red, Blue, Green, Yellow, Purple, Rainbow };

// LineH clears its row, LineV its column, a bomb its eight neighbours.
enum class PuzzleBlockState { Normal, Empty, LineH, LineV, Bomb };

// Row 0 is at the bottom, column 0 at the left.
struct Coordinate {
    int row, col;

    Coordinate operator+(Coordinate step) const { return {row + step.row, col + step.col}; }
    bool operator==(const Coordinate&) const = default;
    // On the board one unit is a cell, and the origin is the middle of cell (0, 0).
    Vec2 Position() const { return {col, row}; }
};

// One gem, as the rules see it. A BlockView shows it.
struct PuzzleBlock : Lifetime {
    static constexpr float DESTROY_DELAY = 0.3f;

    PuzzleBlock(PuzzleBlockType type, Coordinate cell) : blockType(type), cell(cell), position(cell.Position()) {}

    bool IsRainbowed() const { return blockType == PuzzleBlockType::Rainbow; }
    bool IsLined() const { return blockState == PuzzleBlockState::LineH || blockState == PuzzleBlockState::LineV; }
    bool IsRainbowState() const { return IsRainbowed() || (isProtected && willBeRainbowed); }
    bool IsNormalState() const { return blockState == PuzzleBlockState::Normal && !IsRainbowState(); }

    void Bomb() { Become(PuzzleBlockState::Bomb, true); }
    void LineH(bool protect) { Become(PuzzleBlockState::LineH, protect); }
    void LineV(bool protect) { Become(PuzzleBlockState::LineV, protect); }
    // It keeps its colour until its first clear.
    void Rainbow() { isProtected = willBeRainbowed = true; }
    void SetSpecial(const PuzzleBlock& model) { Become(model.blockState, false); }

    // Starts its removal, or else uses up its protection.
    void Clear();
    // The same for a block that feeds no gauge.
    void EmptyClear();

    PuzzleBlockType blockType;
    PuzzleBlockState blockState = PuzzleBlockState::Normal;
    Coordinate cell;  // A moving block keeps its old one until it has arrived.
    Vec2 position;
    bool isProtected = false;  // A special survives the clear that made it.
    bool willBeRainbowed = false;
    bool cleared = false;
    bool wasted = false;  // Cleared grey.
    float destroyDelay = DESTROY_DELAY;
    bool swapping = false;  // While it is part of an entry of the grid's blockSwaps.
    bool falling = false;   // The same for blockFalls.
    bool hinted = false;

private:
    void Become(PuzzleBlockState state, bool protect);
};

}  // namespace Vorn
