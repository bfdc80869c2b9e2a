/*
 * Keeps a chain free of repeats by searching it before each addition, and skips members that have
 * been destroyed.
 */
#include "puzzle/board/block_chain.h"

namespace Vorn {

bool BlockChain::Contains(const PuzzleBlock* block) const {
    // Null is refused first: a destroyed member also reads as null, so a search for null could
    // find one.
    return block && std::ranges::find(blocks, block, &Handle<PuzzleBlock>::Get) != blocks.end();
}

bool BlockChain::Contains(const BlockChain& other) const {
    return std::ranges::any_of(other.blocks, [this](const PuzzleBlock* block) { return Contains(block); });
}

void BlockChain::AddBlock(PuzzleBlock& block) {
    if (!Contains(&block)) blocks.emplace_back(block);
}

void BlockChain::Merge(const BlockChain& other) {
    for (PuzzleBlock* block : other.blocks) {
        if (block) AddBlock(*block);
    }
}

void BlockChain::SetHint(bool active) const {
    for (PuzzleBlock* block : blocks) {
        if (block) block->hinted = active;
    }
}

}  // namespace Vorn
