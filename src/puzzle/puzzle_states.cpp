/*
 * Holds the states that lead the board through a match. Ready pours the blocks and gives way to
 * Play once they have landed; Play goes to Blitz and back when the energy is full, and to Stop
 * when asked to end. As nested classes they work directly on the puzzle's private members. Only
 * Ready and Play pass time on to the host, which is why the match clock rests during a blitz.
 */
#include "engine/audio/audio.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "puzzle/puzzle.h"
#include "puzzle/puzzle_touch.h"

namespace Vorn {

class Puzzle::PuzzleReady : public State<Puzzle> {
    void OnEnter(Puzzle& puzzle) override { puzzle.supply->PourBlocks(); }

    void OnUpdateDelta(Puzzle& puzzle, int ms) override {
        puzzle.host->UpdateBattleTime(ms);
        if (puzzle.grid.IsStable()) puzzle.fsm.ChangeState("Play");
    }
};

class Puzzle::PuzzlePlay : public State<Puzzle> {
    void OnEnter(Puzzle& puzzle) override {
        puzzle.isPlaying = true;
        puzzle.tutorial.ResetBlitz();
        // A block picked before a blitz must not be swapped by a drag that goes on after it.
        touch.Deselect();
    }

    void OnUpdate(Puzzle& puzzle) override {
        puzzle.tutorial.Update();
        // Once the puzzle is stopping, touches queue no more swaps, so the board can settle.
        if (!puzzle.stopping) touch.Update(puzzle.GetObject(), puzzle.grid);
    }

    void OnUpdateDelta(Puzzle& puzzle, int ms) override {
        puzzle.puzzleTime += Helpers::MsToSec(ms);
        // Stopping waits for a stable board. TakeBlitz is only asked when the energy is full.
        if (puzzle.stopping && puzzle.grid.IsStable()) {
            puzzle.fsm.ChangeState("Stop");
        } else if (puzzle.IsBlitz() && puzzle.tutorial.TakeBlitz()) {
            puzzle.fsm.ChangeState("Blitz");
        }
        puzzle.onWarning.Fire(!puzzle.host->HasEnoughMoveEnergy());
        puzzle.host->UpdateBattleTime(ms);
    }

    PuzzleTouch touch;
};

// Sweeps the board up each column, from the right, while the match clock stands still.
class Puzzle::PuzzleBlitz : public State<Puzzle> {
    enum class PuzzleBlitzState { Ready, Blitz, Spill };

    static constexpr int CHAIN_DELAY = 100;
    static constexpr const char* PANEL = "BattleBlitzPanel";

    void OnEnter(Puzzle&) override {
        state = PuzzleBlitzState::Ready;
        next = {0, PuzzleGrid::COLUMN - 1};
    }

    // Ready and Spill both wait for a stable board, the first to begin the sweep and the second to
    // return to Play. The sweep itself does not wait.
    void OnUpdateDelta(Puzzle& puzzle, int ms) override {
        if (state == PuzzleBlitzState::Blitz) return Sweep(puzzle, ms);
        if (!puzzle.grid.IsStable()) return;
        state == PuzzleBlitzState::Ready ? Begin(puzzle) : puzzle.fsm.ChangeState("Play");
    }

    void Begin(Puzzle& puzzle) {
        state = PuzzleBlitzState::Blitz;
        // Emptied before the sweep, so the energy that its own clears bring counts towards the
        // next blitz.
        puzzle.host->ClearEnergy();
        World::Get<Audio>().Play("blitz");
        GuiMgr::ShowElement(PANEL);
    }

    void Sweep(Puzzle& puzzle, int ms) {
        chainMs += ms;
        if (chainMs < CHAIN_DELAY) return;
        // Drops the excess instead of carrying it over: with steps of 30 ms the count reaches 120,
        // so a cell is hit every 120 ms, not every 100.
        chainMs = 0;
        puzzle.Chain(next);
        // After the top row it moves one column to the left. Past the last cell of column 0 the
        // column becomes -1, which ends the sweep.
        if (++next.row == PuzzleGrid::ROW) next = {0, next.col - 1};
        if (next.col >= 0) return;
        state = PuzzleBlitzState::Spill;
        GuiMgr::HideElement(PANEL);
    }

    PuzzleBlitzState state = PuzzleBlitzState::Ready;
    Coordinate next{};
    int chainMs = 0;
};

class Puzzle::PuzzleStop : public State<Puzzle> {
    void OnEnter(Puzzle& puzzle) override { puzzle.tutorial.ToturialEnded(); }

    void OnUpdateDelta(Puzzle& puzzle, int) override {
        // isPlaying serves as the mark that the spill is still to come. Clearing it afterwards
        // makes the spill happen once, and also keeps OnUpdateDelta from calling Refill, so the
        // board stays empty.
        if (!puzzle.isPlaying || !puzzle.grid.IsStable()) return;
        puzzle.SpillBlocks();
        puzzle.isPlaying = false;
    }
};

void Puzzle::AddStates() {
    fsm.AddState("Ready", std::make_unique<PuzzleReady>());
    fsm.AddState("Play", std::make_unique<PuzzlePlay>());
    // Nothing leads to these two.
    for (const char* id : {"Refresh", "Cool"}) fsm.AddState(id, std::make_unique<State<Puzzle>>());
    fsm.AddState("Stop", std::make_unique<PuzzleStop>());
    fsm.AddState("Blitz", std::make_unique<PuzzleBlitz>());
}

}  // namespace Vorn
