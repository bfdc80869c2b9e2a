/*
 * Follows a fired special through the blocks it hits and collects all that it takes into one
 * chain. Blast lists the blocks in reach and queues the matching effect, and AddSpecialChain calls
 * itself for each of them that the chain does not hold yet. The public methods differ in how the
 * first block fires. Effects pile up across calls until they are flushed.
 */
#include "puzzle/board/special_chains.h"

namespace Vorn {

// A state other than a line or a bomb matches no branch, so it queues nothing and reaches nothing.
// That is what ends the recursion at normal blocks.
std::vector<PuzzleBlock*> SpecialChains::Blast(PuzzleBlockState special, Coordinate cell) {
    using namespace Step;
    std::vector<PuzzleBlock*> reached;
    if (special == PuzzleBlockState::LineH) {
        AddEffectInfo(PuzzleEffectType::HBeam, cell);
        for (int col = 0; col < PuzzleGrid::COLUMN; ++col) reached.push_back(grid.At({cell.row, col}));
    } else if (special == PuzzleBlockState::LineV) {
        AddEffectInfo(PuzzleEffectType::VBeam, cell);
        for (int row = 0; row < PuzzleGrid::ROW; ++row) reached.push_back(grid.At({row, cell.col}));
    } else if (special == PuzzleBlockState::Bomb) {
        AddEffectInfo(PuzzleEffectType::Bomb, cell);
        for (const Coordinate step : {LEFT, DIAGONALS[0], DIAGONALS[1], DIAGONALS[2], DIAGONALS[3], RIGHT, UP, DOWN})
            reached.push_back(grid.At(cell + step));
    }
    std::erase_if(reached, std::not_fn(PuzzleGrid::IsChainable));
    return reached;
}

// The block joins the chain before it fires, so specials that hit each other do not loop. If a
// LineH at {2, 0} meets a bomb at {2, 1}, the bomb takes {2, 2} first, and the row then skips it.
void SpecialChains::AddSpecialChain(BlockChain& chain, PuzzleBlock& block, PuzzleBlockState firesAs) {
    if (!block.IsRainbowed()) chain.AddBlock(block);
    for (PuzzleBlock* reached : Blast(firesAs, block.cell)) {
        if (reached != &block && !chain.Contains(reached)) AddSpecialChain(chain, *reached, reached->blockState);
    }
}

BlockChain SpecialChains::GetSpecialChain(PuzzleBlock& block) {
    BlockChain chain;
    AddSpecialChain(chain, block, block.blockState);
    return chain;
}

BlockChain SpecialChains::GetStartingSpecialChain(const PuzzleBlock& block) {
    BlockChain chain;
    if (block.isProtected) return chain;
    for (PuzzleBlock* reached : Blast(block.blockState, block.cell)) {
        // A line reaches its own cell too; it is added plainly here, since GetSpecialChain would
        // fire it again.
        if (reached == &block || reached->isProtected) {
            chain.AddBlock(*reached);
        } else {
            chain.Merge(GetSpecialChain(*reached));
        }
    }
    return chain;
}

BlockChain SpecialChains::FireAsLine(PuzzleBlock& block, PuzzleBlockState line) {
    line == PuzzleBlockState::LineH ? block.LineH(false) : block.LineV(false);
    BlockChain chain;
    AddSpecialChain(chain, block, line);
    return chain;
}

std::vector<PuzzleBlock*> SpecialChains::GetChainableLargeArounds(Coordinate center, const PuzzleBlock& target) const {
    std::vector<PuzzleBlock*> reached;
    // Answers whether the blast may go on outwards from this cell. The target lets it through even
    // while it does not count as chainable.
    const auto take = [&](Coordinate cell) {
        PuzzleBlock* block = grid.At(cell);
        if (PuzzleGrid::IsChainable(block)) reached.push_back(block);
        return PuzzleGrid::IsChainable(block) || block == &target;
    };
    // The outer ring is reached only through the inner one.
    for (const Coordinate step : {Step::LEFT, Step::RIGHT, Step::UP, Step::DOWN}) {
        if (take(center + step)) take(center + step + step);
    }
    for (const Coordinate step : Step::DIAGONALS) {
        if (!take(center + step)) continue;
        // For the diagonal {1, 1} this adds the offsets {1, 2}, {2, 2} and {2, 1}. With the
        // straight steps that makes 8 + 16 = 24 cells around the centre.
        for (const Coordinate outwards : {Coordinate{0, step.col}, step, Coordinate{step.row, 0}})
            take(center + step + outwards);
    }
    return reached;
}

BlockChain SpecialChains::GetLargeBombChain(PuzzleBlock& source, const PuzzleBlock& target) {
    BlockChain chain{source};
    AddEffectInfo(PuzzleEffectType::LBomb, source.cell);
    for (PuzzleBlock* reached : GetChainableLargeArounds(source.cell, target)) {
        if (!chain.Contains(reached)) AddSpecialChain(chain, *reached, reached->blockState);
    }
    return chain;
}

void SpecialChains::AddEffectInfo(PuzzleEffectType type, Coordinate cell) {
    const auto covers = [&](const PuzzleEffectInfo& queued) {
        if (type == PuzzleEffectType::HBeam) return queued.type == type && queued.cell.row == cell.row;
        if (type == PuzzleEffectType::VBeam) return queued.type == type && queued.cell.col == cell.col;
        // A bomb gives way to any effect queued in its cell, while a beam gives way only to its
        // own kind in the same row or column.
        return queued.cell == cell;
    };
    if (std::ranges::none_of(effectInfo, covers)) effectInfo.push_back({type, cell});
}

}  // namespace Vorn
