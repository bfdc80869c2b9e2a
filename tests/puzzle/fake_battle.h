/*
 * Plays the battle's part around a puzzle, so that tests can run a board and read what it earned.
 * The board calls it through IPuzzleHost, and the answers and totals live in public fields. Create
 * joins the two; from then on each world step reaches OnFrame, which drives the board and the
 * lockstep clock, and the RunUntil helpers step the world until a condition holds.
 */
#pragma once

#include "puzzle/puzzle.h"

namespace Vorn {

// As much of a battle as the puzzle needs: a gauge for each entry of `deck`, a clock and the blitz energy.
class FakeBattle : public Component, public IPuzzleHost {
public:
    explicit FakeBattle(PuzzleSetup setup) : setup(std::move(setup)) {}

    PuzzleSetup setup;
    Handle<Puzzle> puzzle;
    std::vector<ElementalType> deck{ElementalType::Fire, ElementalType::Cold, ElementalType::Poison,
                                    ElementalType::Light, ElementalType::Dark};
    int gaugeLimit = 1'000'000;
    // Indexed like deck, which must not outgrow these five places. Only reserved counts against
    // gaugeLimit; spirit just adds up.
    std::array<int, 5> reserved{};
    std::array<int, 5> spirit{};
    int potions = 0;
    int energy = 0;
    int clockMs = 0;
    bool extended = false;
    bool paused = false;

    // A battle with a bare board, which needs no canvas.
    static FakeBattle& Create(PuzzleSetup setup) {
        World::Get<Logger>().enabled = false;
        auto& battle = Object::Create("Battle").Add<FakeBattle>(std::move(setup));
        battle.Join(Object::Create("Board").Add<Puzzle>());
        return battle;
    }

    void Join(Puzzle& board) {
        puzzle = board;
        board.host = this;
        LockstepMgr::Instance()->Initialize();
    }

    // Only queues the move; the board meets it when a later frame steps the clock.
    static void Swap(Move move) {
        LockstepMgr::Instance()->AddInputEvent(move.from.row, move.from.col, move.to.row, move.to.col);
    }

    std::vector<int> FillableGauges(ElementalType element) const override {
        std::vector<int> gauges;
        for (int i = 0; i < std::ssize(deck); ++i) {
            if (deck[i] == element && reserved[i] < gaugeLimit) gauges.push_back(i);
        }
        return gauges;
    }

    PuzzleSetup GetPuzzleSetup() const override { return setup; }
    void UpdateBattleTime(int ms) override { clockMs += paused ? 0 : ms; }
    float TotalTime() const override { return static_cast<float>(clockMs) / 1000; }
    bool IsExtended() const override { return extended; }
    Vec3 GaugePosition(int) const override { return Vec3{0}; }
    void ReservePlayerSpirit(int index, int amount) override { reserved.at(index) += amount; }
    void AddPlayerSpirit(int index, int amount) override { spirit.at(index) += amount; }
    void AddPlayerPotions(int amount) override { potions += amount; }
    // The cap lets IsFullEnergy test for equality: 8 and 5 more make 10.
    void AddEnergy(int amount) override { energy = std::min(energy + amount, 10); }
    bool IsFullEnergy() const override { return energy == 10; }
    void ClearEnergy() override { energy = 0; }
    void PauseFight() override { paused = true; }
    void ResumeFight() override { paused = false; }
    void SetCameraArea(bool) override {}
    void Highlight(HudPart) override {}

private:
    void OnFrame(float) override {
        LockstepMgr& clock = *LockstepMgr::Instance();
        puzzle->OnUpdate();
        clock.OnUpdate();
        // A frame may bring no step or several. The board runs each one before ProceedInput moves
        // the clock past it.
        for (; clock.IsInputProceedable(); clock.ProceedInput()) puzzle->OnUpdateDelta(LockstepMgr::INPUT_FRAME_MS);
        while (clock.IsProceedable()) clock.Proceed();
    }
};

// False when that did not come about in twenty seconds.
inline bool RunUntil(const std::function<bool()>& condition) {
    // The condition is asked before each step and again at the end, so it must have no side
    // effects. The time is simulated: 1200 steps of a sixtieth.
    for (int frame = 0; frame < 1200 && !condition(); ++frame) World::Current().Step(1.0f / 60);
    return condition();
}

// A board still at rest right after Swap gives true at once, before the move is played, so wait
// first for a sign of the move.
inline bool RunUntilAtRest(Puzzle& puzzle) {
    return RunUntil([&] { return puzzle.StateName() == "Play" && puzzle.Grid().IsStable(); });
}

}  // namespace Vorn
