#pragma once

#include "puzzle/board/special_chains.h"

namespace Vorn {

// The chains that the next clear will take. A block may stand in more than one of them, and then counts twice.
class WaitingChains {
public:
    explicit WaitingChains(PuzzleGrid& grid) : grid(grid), specials(grid) {}

    bool IsInChain(const PuzzleBlock* block) const;
    void Add(BlockChain chain) { blockChains.push_back(std::move(chain)); }

    // Makes a finished swap real, with all that it sets off. False, and no change, when it does nothing.
    bool ResolveSwap(PuzzleBlock& source, PuzzleBlock& target);
    // Adds the runs that stand on the board, and hands over all chains.
    std::vector<BlockChain> TakeWithRuns();

    std::vector<PuzzleEffectInfo> FlushEffectInfo() { return specials.FlushEffectInfo(); }

private:
    void SoloChain(PuzzleBlock& block);
    bool ResolveRuns(PuzzleBlock& source, PuzzleBlock& target);
    void CombineSpecials(PuzzleBlock& source, PuzzleBlock& target);
    void CombineBombAndLine(PuzzleBlock& source, const PuzzleBlock& target);
    void CombineRainbow(PuzzleBlock& rainbow, PuzzleBlock& partner);
    void FullChain();
    void PartConvert(const PuzzleBlock& model);
    void PartChain(PuzzleBlockType color);
    std::vector<BlockChain> GetBlockChain();

    PuzzleGrid& grid;
    SpecialChains specials;
    std::vector<BlockChain> blockChains;
};

}  // namespace Vorn
