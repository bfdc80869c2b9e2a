#pragma once

#include <vector>

#include "puzzle/board/puzzle_block.h"

namespace Vorn {

// Blocks that clear together, in the order they were taken and without repeats.
class BlockChain {
public:
    BlockChain() = default;
    explicit BlockChain(PuzzleBlock& first) { AddBlock(first); }

    // A member that has been destroyed meanwhile reads as empty.
    const std::vector<Handle<PuzzleBlock>>& Blocks() const { return blocks; }
    bool IsEmpty() const { return blocks.empty(); }
    bool Contains(const PuzzleBlock* block) const;
    bool Contains(const BlockChain& other) const;  // Any of its blocks.

    void AddBlock(PuzzleBlock& block);
    void Merge(const BlockChain& other);
    void SetHint(bool active) const;

private:
    std::vector<Handle<PuzzleBlock>> blocks;
};

}  // namespace Vorn
