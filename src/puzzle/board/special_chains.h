#pragma once

#include "puzzle/board/block_chain.h"
#include "puzzle/board/puzzle_grid.h"

namespace Vorn {

enum class PuzzleEffectType { Bomb, LBomb, HBeam, VBeam };

struct PuzzleEffectInfo {
    PuzzleEffectType type;
    Coordinate cell;
};

// Works out what a fired special takes with it, and queues the effects that show it.
class SpecialChains {
public:
    explicit SpecialChains(const PuzzleGrid& grid) : grid(grid) {}

    // The block and all that it takes. Every special that it reaches fires in turn; rainbows stay.
    BlockChain GetSpecialChain(PuzzleBlock& block);
    // What a special inside a new run takes. Here a special made in the same step is taken without firing.
    BlockChain GetStartingSpecialChain(const PuzzleBlock& block);
    // Turns the block into that line, and fires it.
    BlockChain FireAsLine(PuzzleBlock& block, PuzzleBlockState line);
    // The five by five cells around the source, without the target.
    BlockChain GetLargeBombChain(PuzzleBlock& source, const PuzzleBlock& target);

    // Hands over the queued effects: at most one for each row, column or cell.
    std::vector<PuzzleEffectInfo> FlushEffectInfo() { return std::exchange(effectInfo, {}); }

private:
    void AddSpecialChain(BlockChain& chain, PuzzleBlock& block, PuzzleBlockState firesAs);
    // Queues the effect of such a special in that cell, and answers the settled blocks that it reaches.
    std::vector<PuzzleBlock*> Blast(PuzzleBlockState special, Coordinate cell);
    std::vector<PuzzleBlock*> GetChainableLargeArounds(Coordinate center, const PuzzleBlock& target) const;
    void AddEffectInfo(PuzzleEffectType type, Coordinate cell);

    const PuzzleGrid& grid;
    std::vector<PuzzleEffectInfo> effectInfo;
};

}  // namespace Vorn
