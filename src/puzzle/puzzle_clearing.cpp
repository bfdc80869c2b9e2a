/*
 * Clears the waiting chains and turns their blocks into spirits for the host's gauges. ClearChain
 * passes each block to ClearBlock, which launches one spirit for each gauge that can take it. The
 * launch happens in the fixed step, but FlySpirits delivers by frame time, SPIRIT_FLIGHT seconds
 * later.
 */
#include "engine/audio/audio.h"
#include "puzzle/puzzle.h"
#include "puzzle/type_ext.h"

namespace Vorn {
namespace {

int BlitzEnergyOf(const PuzzleBlock& block) {
    if (block.IsLined()) return 1;
    if (block.blockState == PuzzleBlockState::Bomb) return 2;
    return block.IsRainbowState() ? 3 : 0;
}

}  // namespace

void Puzzle::ClearChain() {
    supply->Fill();
    // Reset before the early return, or a board without chains would be searched again in every
    // step.
    needToUpdate = false;
    const std::vector<BlockChain> taken = chains.TakeWithRuns();
    if (taken.empty()) return;

    bool matchClear = false;
    bool mismatchClear = false;
    for (const BlockChain& chain : taken) {
        if (!host->IsExtended()) puzzleResult.AddBlockChainInfo(chain);
        for (PuzzleBlock* block : chain.Blocks()) {
            // The conditional picks which flag to set, so one pass can set both; the clear sound
            // then wins over the fragile one.
            if (block) (ClearBlock(*block) ? matchClear : mismatchClear) = true;
        }
    }
    supply->Fill();
    if (matchClear)
        World::Get<Audio>().Play("clear");
    else if (mismatchClear)
        World::Get<Audio>().Play("clear_fragile");
}

bool Puzzle::ClearBlock(PuzzleBlock& block) {
    const ElementalType element = TypeExt::ToElementalType(block.blockType);
    // Asked once for the block: a gauge that its first spirit fills must not shift the others.
    const std::vector<int> gauges = host->FillableGauges(element);
    for (const int gauge : gauges) LaunchSpirit(block, gauge);
    gauges.empty() ? block.EmptyClear() : block.Clear();

    // Tests cleared after the call above, so a block that survives it gives no energy.
    if (const int energy = BlitzEnergyOf(block); block.cleared && energy > 0) host->AddEnergy(energy);
    // Counts one for the block, whether it fed several gauges or none.
    puzzleResult.AddSpiritInfo(host->TotalTime(), element, 1);
    return !gauges.empty();
}

void Puzzle::LaunchSpirit(const PuzzleBlock& block, int gauge) {
    host->AddPlayerPotions(1);
    host->ReservePlayerSpirit(gauge, 1);
    spirits.push_back({gauge});
    onSpiritLaunched.Fire(block, gauge);
}

void Puzzle::FlySpirits(float dt) {
    for (Spirit& spirit : spirits) {
        spirit.timeLeft -= dt;
        if (spirit.timeLeft <= 0) host->AddPlayerSpirit(spirit.gauge, 1);
    }
    // The same test as in the loop, so a delivered spirit goes in the same frame and is not paid
    // out twice.
    std::erase_if(spirits, [](const Spirit& spirit) { return spirit.timeLeft <= 0; });
}

}  // namespace Vorn
