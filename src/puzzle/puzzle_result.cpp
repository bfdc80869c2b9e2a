/*
 * Gathers swaps, block totals and spirits per time window while the match runs, and packs them
 * into one PuzzleInfo at the end.
 */
#include "puzzle/puzzle_result.h"

#include "puzzle/type_ext.h"

namespace Vorn {

void PuzzleResult::AddBlockChainInfo(const BlockChain& chain) {
    for (const PuzzleBlock* block : chain.Blocks()) {
        if (block) ++totals[static_cast<size_t>(TypeExt::ToElementalType(block->blockType))];
    }
}

void PuzzleResult::AddSpiritInfo(float time, ElementalType element, int count) {
    // Also keeps the division below from meeting a zero rate.
    if (!(spiritSampleRate > 0)) return;
    if (spiritInfo.empty() || time > spiritInfo.back().End) {
        // With a rate of 5, a time of 12 gives 2.4 and opens the window from 10 to 15. Later times
        // up to 15 add to it, and a window in which nothing was cleared leaves no entry.
        const float windows = time / spiritSampleRate;
        spiritInfo.push_back(
            {spiritSampleRate * std::floor(windows), spiritSampleRate * std::ceil(windows), std::vector(ELEMENTS, 0)});
    }
    spiritInfo.back().BlockSpirits[static_cast<size_t>(element)] += count;
}

PuzzleInfo PuzzleResult::GetPuzzleInfo(int blockSeed, int totalTime) const {
    PuzzleInfo info{.BlockSeed = blockSeed};
    for (const auto& [frame, swap] : inputEvents) {
        info.SwapRecords.push_back(
            PuzzleInfo::SwapRecord{frame, swap.sourceRow, swap.sourceColumn, swap.targetRow, swap.targetColumn});
    }
    info.TotalRecord = PuzzleInfo::SpiritRecord{0, static_cast<float>(totalTime), totals};
    info.SampledRecords.assign(spiritInfo.begin(), spiritInfo.end());
    return info;
}

}  // namespace Vorn
