/*
 * Runs the rules of the board on two clocks. OnFrame starts the puzzle, removes cleared blocks and
 * flies the spirits by frame time, while OnUpdateDelta advances the states, takes input, moves
 * swaps and falls, and clears chains by fixed steps. The two meet in needToUpdate, which asks the
 * next step that is able to for a ClearChain. The states set isPlaying, which holds back clearing,
 * refilling and hints until the first board has landed.
 */
#include "puzzle/puzzle.h"

#include "engine/audio/audio.h"
#include "frame/helpers.h"

namespace Vorn {

void Puzzle::OnFrame(float dt) {
    // An empty supply means not started yet: Start fills it, so the host is asked for its setup
    // only once.
    if (!supply && host) Start();
    // The |= keeps a request that no step has served yet.
    needToUpdate |= grid.RemoveCleared(dt);
    FlySpirits(dt);
}

void Puzzle::Start() {
    PuzzleSetup setup = host->GetPuzzleSetup();
    // A list of the wrong length is replaced as a whole by equal weights.
    if (setup.weights.size() != PuzzleGrid::BLOCKTYPE_COUNT) setup.weights.assign(PuzzleGrid::BLOCKTYPE_COUNT, 1);
    RandomGenerator generator{setup.weights, setup.seed};
    // Has to come before the generator is moved into the supply.
    if (setup.tutorial) tutorial.Prepare(generator, setup.playerName);
    puzzleHintTime = setup.hintTime;
    puzzleResult.spiritSampleRate = setup.spiritSampleRate;

    supply.emplace(grid, std::move(generator)).Construct(true);
    AddStates();
    fsm.InitState("Ready");
}

PuzzleInfo Puzzle::GetPuzzleInfo(float totalTime) const {
    return puzzleResult.GetPuzzleInfo(BlockSeed(), TruncateToInt(totalTime));
}

void Puzzle::OnUpdateDelta(int ms) {
    if (!supply) return;
    fsm.OnUpdateDelta(ms);
    TakeInput();
    if (isPlaying && isResetting) Refill();
    // Both results are stored before they are tested, since inside the || a finished swap would
    // skip the falls of that step.
    const bool swapped = ProcessSwaps(ms);
    const bool landed = supply->ProcessFalls(ms);
    if ((swapped || landed || needToUpdate) && isPlaying && !isResetting) ClearChain();
    UpdateHint(ms);
    for (const PuzzleEffectInfo& effect : chains.FlushEffectInfo()) onEffect.Fire(effect);
}

void Puzzle::TakeInput() {
    const LockstepMgr& clock = *LockstepMgr::Instance();
    if (tutorial.IsBetweenFrames() || !clock.IsInputFrame() || !clock.HasInputEvent()) return;

    const SwapEvent& event = clock.GetInputEvent();
    const Coordinate source{event.sourceRow, event.sourceColumn};
    const Coordinate target{event.targetRow, event.targetColumn};
    if (!PuzzleGrid::IsValidRowCol(source) || !PuzzleGrid::IsValidRowCol(target)) {
        return Log::Info("Invalid Source[{}, {}] Target[{}, {}]", source.row, source.col, target.row, target.col);
    }
    TrySwap(grid.At(source), grid.At(target), event);
}

void Puzzle::TrySwap(PuzzleBlock* source, PuzzleBlock* target, const SwapEvent& event) {
    // Energy is asked first, so without it the grid never starts the swap.
    const bool swapped = host->HasMoveEnergy() && grid.TrySwapPanel(source, target);
    if (swapped) World::Get<Audio>().Play("swap");
    // The log keeps what the player meant, also when a falling block refused the swap.
    if (!grid.SwapPanelPossible(source, target)) return;
    if (swapped) host->UseMoveEnergy();
    if (!host->IsExtended()) puzzleResult.AddBlockSwapInputEvent(LockstepMgr::Instance()->CurrentFrame(), event);
}

bool Puzzle::ProcessSwaps(int ms) {
    bool finished = false;
    for (BlockSwap& swap : grid.blockSwaps) {
        swap.Process(ms);
        // Read before Resolve, so a swap that is about to turn back counts as finished too.
        finished |= swap.IsDone();
        if (swap.IsDone() && !swap.IsReversing()) Resolve(swap);
    }
    // IsDone is asked again because Resolve may have reversed a swap. That one stays listed, with
    // its blocks still marked, until the way back ends; IsReversing then keeps it from being
    // resolved twice.
    for (const BlockSwap& swap : grid.blockSwaps) {
        if (swap.IsDone()) swap.SourceBlock().swapping = swap.TargetBlock().swapping = false;
    }
    std::erase_if(grid.blockSwaps, std::mem_fn(&BlockSwap::IsDone));
    return finished;
}

void Puzzle::Resolve(BlockSwap& swap) {
    if (chains.ResolveSwap(swap.SourceBlock(), swap.TargetBlock())) {
        tutorial.TutorialCleared();
    } else {
        swap.Reverse();
        World::Get<Audio>().Play("swap_wrong");
    }
}

void Puzzle::UpdateHint(int ms) {
    // Before Play nothing would refill a board that was spilled for want of a move.
    if (!isPlaying || !grid.IsStable()) {
        stableTime = 0;
        // A shown hint ends as soon as the board moves, and the chain is forgotten because its
        // match may be gone.
        if (const auto shown = std::exchange(hintChain, std::nullopt)) shown->SetHint(false);
        return;
    }
    stableTime += Helpers::MsToSec(ms);
    if (stableTime <= puzzleHintTime) return;
    // Searched once for each stable spell and then kept.
    if (!hintChain) hintChain = GetMatch(grid);
    // A tutorial frame does its own pointing, but could never be completed on a board without a move.
    if (hintChain->IsEmpty()) return SpillBlocks();
    if (tutorial.IsFramePlaying()) stableTime = 0;
    hintChain->SetHint(!tutorial.IsFramePlaying());
}

void Puzzle::SpillBlocks() {
    supply->SpillBlocks();
    isResetting = needToRefill = true;
    World::Get<Audio>().Play("shuffle");
}

// Called in each step of a reset. The new blocks are poured once the old ones have fallen out, and
// needToRefill makes that happen only once; the reset ends when the board is stable again.
void Puzzle::Refill() {
    if (needToRefill && grid.blockFalls.empty()) {
        supply->Construct(false);
        supply->PourBlocks();
        needToRefill = false;
    }
    if (!grid.IsStable()) return;
    isResetting = false;
    // Clearing was held back during the reset, so matches among the new blocks still have to be
    // looked for.
    needToUpdate = true;
}

void Puzzle::Chain(Coordinate cell) {
    PuzzleBlock* block = grid.At(cell);
    // Skips empty cells and blocks that are already busy, such as those cleared by an earlier
    // chain.
    if (!block || !block->IsNormalState()) return;
    chains.Add(BlockChain{*block});
    needToUpdate = true;
}

}  // namespace Vorn
