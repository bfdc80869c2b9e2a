/*
 * Turns a finished swap into chains that wait for the next clear, and then joins them with the
 * runs on the board. ResolveSwap picks a case by what the two blocks are, and each case adds its
 * chains through SpecialChains. Ordinary runs are not added at that point: the swap only makes
 * their specials, and TakeWithRuns gathers the runs later. Handing over the chains empties the
 * list for the next round.
 */
#include "puzzle/board/waiting_chains.h"

#include "puzzle/board/runs.h"

namespace Vorn {

using enum PuzzleBlockState;

bool WaitingChains::IsInChain(const PuzzleBlock* block) const {
    return std::ranges::any_of(blockChains, [&](const BlockChain& chain) { return chain.Contains(block); });
}

void WaitingChains::SoloChain(PuzzleBlock& block) {
    if (!IsInChain(&block)) Add(BlockChain{block});
}

// The two still count as swapping here, so nothing that they set off takes them: each case does that itself.
bool WaitingChains::ResolveSwap(PuzzleBlock& source, PuzzleBlock& target) {
    // The swap comes first, because the tests and blasts below work from the new cells.
    grid.SwitchPanel(source, target);
    if (source.IsRainbowed() && target.IsRainbowed()) {
        FullChain();
        SoloChain(target);
    } else if (source.IsRainbowed()) {
        CombineRainbow(source, target);
    } else if (target.IsRainbowed()) {
        CombineRainbow(target, source);
    } else if (!source.IsNormalState() && !target.IsNormalState()) {
        CombineSpecials(source, target);
    } else if (!ResolveRuns(source, target)) {
        // Nothing was added or changed on this path, so swapping back restores the board.
        grid.SwitchPanel(source, target);
        return false;
    }
    return true;
}

bool WaitingChains::ResolveRuns(PuzzleBlock& source, PuzzleBlock& target) {
    if (!grid.HasChain(source) && !grid.HasChain(target)) return false;
    for (PuzzleBlock* block : {&source, &target}) {
        // An old special has to fire before FindChain below, which may turn the same block into a
        // new one.
        if (!block->IsNormalState() && grid.HasChain(*block)) Add(specials.GetSpecialChain(*block));
    }
    FindChain(grid, source);
    FindChain(grid, target);
    return true;
}

void WaitingChains::CombineSpecials(PuzzleBlock& source, PuzzleBlock& target) {
    if (source.blockState == Normal || target.blockState == Normal) {
        // One of them is about to become a rainbow.
        Add(specials.GetSpecialChain(source));
        Add(specials.GetSpecialChain(target));
    } else if (source.IsLined() && target.IsLined()) {
        Add(specials.GetSpecialChain(source));
        // The second shot crosses the first: a LineH source at {3, 2} takes row 3 and then column
        // 2.
        Add(specials.FireAsLine(source, source.blockState == LineH ? LineV : LineH));
    } else if (source.IsLined() || target.IsLined()) {
        CombineBombAndLine(source, target);
    } else {
        Add(specials.GetLargeBombChain(source, target));
    }
    // The target is still swapping, so the blasts may have passed it by; this does nothing if a
    // chain already holds it.
    SoloChain(target);
    // New specials come last, since the cases above depend on the old states.
    FindChain(grid, source);
    FindChain(grid, target);
}

// Fires three parallel lines, centred on the source whichever of the two is the bomb. With a LineH
// and the source at {3, 4}, these are rows 2, 3 and 4, as far as the neighbours can be chained.
void WaitingChains::CombineBombAndLine(PuzzleBlock& source, const PuzzleBlock& target) {
    const PuzzleBlockState line = source.IsLined() ? source.blockState : target.blockState;
    const Coordinate before = line == LineH ? Step::UP : Step::LEFT;
    const Coordinate after = line == LineH ? Step::DOWN : Step::RIGHT;
    for (PuzzleBlock* block : {grid.At(source.cell + before), &source, grid.At(source.cell + after)}) {
        if (block == &source || block == &target || PuzzleGrid::IsChainable(block))
            Add(specials.FireAsLine(*block, line));
    }
}

void WaitingChains::CombineRainbow(PuzzleBlock& rainbow, PuzzleBlock& partner) {
    // The partner may land in a run and become a special, and then its whole colour is converted
    // as well.
    FindChain(grid, partner);
    if (partner.IsNormalState()) {
        SoloChain(partner);
    } else {
        // Converting comes before PartChain, so that the converted blocks fire as specials there.
        PartConvert(partner);
        Add(specials.GetSpecialChain(partner));
    }
    PartChain(partner.blockType);
    SoloChain(rainbow);
}

// Blocks are added directly and not through SpecialChains, so specials go without firing and no
// effects are queued.
void WaitingChains::FullChain() {
    BlockChain chain;
    for (PuzzleBlock* block : grid.Cells()) {
        if (PuzzleGrid::IsChainable(block) && !block->IsRainbowed()) chain.AddBlock(*block);
    }
    Add(std::move(chain));
}

void WaitingChains::PartConvert(const PuzzleBlock& model) {
    for (PuzzleBlock* block : grid.Cells()) {
        if (PuzzleGrid::IsChainable(block) && block->blockType == model.blockType && block->IsNormalState())
            block->SetSpecial(model);
    }
}

void WaitingChains::PartChain(PuzzleBlockType color) {
    BlockChain chain;
    for (PuzzleBlock* block : grid.Cells()) {
        if (PuzzleGrid::IsChainable(block) && block->blockType == color) chain.Merge(specials.GetSpecialChain(*block));
    }
    if (!chain.IsEmpty()) Add(std::move(chain));
}

std::vector<BlockChain> WaitingChains::GetBlockChain() {
    std::vector<BlockChain> found;
    for (PuzzleBlock* start : grid.Cells()) {
        const BlockChain run = start ? GetStartingChain(grid, *start, false) : BlockChain{};
        if (run.IsEmpty()) continue;
        // The run goes in ahead of what its specials take. Specials that GetStartingChain has just
        // made are protected, and so add nothing below.
        found.push_back(run);
        for (const PuzzleBlock* block : run.Blocks()) {
            if (BlockChain fired = specials.GetStartingSpecialChain(*block); !fired.IsEmpty())
                found.push_back(std::move(fired));
        }
    }
    return found;
}

std::vector<BlockChain> WaitingChains::TakeWithRuns() {
    for (BlockChain& chain : GetBlockChain()) {
        const auto joined =
            std::ranges::find_if(blockChains, [&](const BlockChain& each) { return each.Contains(chain); });
        // Chains added in this loop are searched too, so a later find can also merge into an
        // earlier one.
        if (joined == blockChains.end()) {
            Add(std::move(chain));
        } else {
            joined->Merge(chain);
        }
    }
    return std::exchange(blockChains, {});
}

}  // namespace Vorn
