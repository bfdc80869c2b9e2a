#pragma once

#include "frame/state_machine.h"
#include "puzzle/board/block_supply.h"
#include "puzzle/board/waiting_chains.h"
#include "puzzle/puzzle_host.h"
#include "puzzle/puzzle_result.h"
#include "puzzle/tutorial/puzzle_tutorial.h"

namespace Vorn {

// The board that powers the player's side of a match. It has no clock of its own: the battle calls it once a frame and
// once an input step. It holds the rules; a BoardView shows them. In its object's space one unit is a cell, and the
// origin is the middle of cell (0, 0).
class Puzzle : public Component {
public:
    static constexpr float SPIRIT_FLIGHT = 0.5f;

    // The board is built and poured in on the first frame in which the component is enabled and has a host.
    IPuzzleHost* host = nullptr;

    void OnUpdate() { fsm.OnUpdate(); }
    void OnUpdateDelta(int ms);
    // The board falls out as soon as it is stable.
    void Stop() { stopping = true; }

    std::string_view StateName() const { return fsm.CurrentStateID(); }  // "Ready", "Play", "Blitz", "Stop".
    bool IsPlaying() const { return isPlaying; }
    bool IsStopping() const { return stopping; }
    bool IsVacant() const { return supply && grid.IsVacant(); }
    float PuzzleTime() const { return puzzleTime; }
    int BlockSeed() const { return supply ? supply->BlockSeed() : 0; }
    bool IsBlitz() const { return host && host->IsFullEnergy(); }
    PuzzleInfo GetPuzzleInfo(float totalTime) const;

    PuzzleGrid& Grid() { return grid; }
    PuzzleTutorial& Tutorial() { return tutorial; }
    // In window pixels.
    Vec3 GetBlockPosition(Coordinate cell) const { return GetObject().ToWorld({cell.Position(), 0}); }

    Event<const PuzzleBlock&, int> onSpiritLaunched;  // With the deck slot that it flies to.
    Event<const PuzzleEffectInfo&> onEffect;
    Event<bool> onWarning;  // In every step of Play: whether the moves are running out.

private:
    class PuzzleReady;
    class PuzzlePlay;
    class PuzzleBlitz;
    class PuzzleStop;

    struct Spirit {
        int gauge;
        float timeLeft = SPIRIT_FLIGHT;
    };

    void OnFrame(float dt) override;
    void Start();
    void AddStates();

    void TakeInput();
    void TrySwap(PuzzleBlock* source, PuzzleBlock* target, const SwapEvent& event);
    void Refill();
    bool ProcessSwaps(int ms);
    void Resolve(BlockSwap& swap);
    void UpdateHint(int ms);
    void SpillBlocks();
    void Chain(Coordinate cell);

    void ClearChain();
    // Answers whether it fed a gauge.
    bool ClearBlock(PuzzleBlock& block);
    void LaunchSpirit(const PuzzleBlock& block, int gauge);
    void FlySpirits(float dt);

    PuzzleGrid grid;
    WaitingChains chains{grid};
    std::optional<BlockSupply> supply;
    PuzzleTutorial tutorial{*this};
    PuzzleResult puzzleResult;
    FiniteStateMachine<Puzzle> fsm{*this};
    std::vector<Spirit> spirits;

    std::optional<BlockChain> hintChain;
    float puzzleHintTime = 0;
    float stableTime = 0;
    float puzzleTime = 0;
    bool isPlaying = false;
    bool stopping = false;
    bool isResetting = false;  // From a spill until the new board has landed.
    bool needToRefill = false;
    bool needToUpdate = false;
};

}  // namespace Vorn
