#pragma once

#include <map>

#include "protocol/state/battle.h"
#include "protocol/tables/units.h"
#include "puzzle/board/block_chain.h"
#include "puzzle/lockstep_mgr.h"

namespace Vorn {

// What the player did and what the board gave. The server keeps it, and a later opponent is replayed from it.
class PuzzleResult {
public:
    float spiritSampleRate = 0;  // The length of a window in seconds. Without one there are no windows.

    // Of two swaps in one frame the first is kept.
    void AddBlockSwapInputEvent(int frame, const SwapEvent& event) { inputEvents.emplace(frame, event); }
    void AddBlockChainInfo(const BlockChain& chain);
    void AddSpiritInfo(float time, ElementalType element, int count);

    PuzzleInfo GetPuzzleInfo(int blockSeed, int totalTime) const;

private:
    static constexpr size_t ELEMENTS = 6;  // The first counts rainbows.

    std::map<int, SwapEvent> inputEvents;
    std::vector<int> totals = std::vector(ELEMENTS, 0);
    std::vector<PuzzleInfo::SpiritRecord> spiritInfo;
};

}  // namespace Vorn
