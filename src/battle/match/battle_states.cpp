/*
 * Drives a battle through its phases. Ready waits out a delay and Charge waits for the puzzle, and
 * both lead to Fight. Fight opens the session and the fight on entry, closes both on exit, and
 * gives way to End once the battle is finished. End shows its panel, reports after a delay, and
 * clears the field when it is left.
 */
#include "battle/match/battle.h"
#include "engine/audio/audio.h"
#include "frame/gui_mgr.h"

namespace Vorn {
namespace {

// Answers true in the one step in which the delay runs out.
bool RunsOut(float& delay, int ms) {
    // A delay that has already run out stays silent. From 0.05 s with steps of 30 ms, the answers
    // are false at 0.02, true at -0.01, and false from then on.
    if (delay <= 0) return false;
    delay -= static_cast<float>(ms) * 0.001f;
    return delay <= 0;
}

}  // namespace

class Battle::BattleReady : public State<Battle> {
    // Set on entry rather than at construction, so entering the state again starts a full wait.
    void OnEnter(Battle&) override { delay = BATTLE_READY_DELAY; }
    void OnUpdateDelta(Battle& battle, int ms) override {
        if (RunsOut(delay, ms)) battle.fsm.ChangeState("Fight");
    }

    float delay = 0;
};

class Battle::BattleCharge : public State<Battle> {
    void OnUpdateDelta(Battle& battle, int) override {
        if (battle.IsPuzzleReady()) battle.fsm.ChangeState("Fight");
    }
};

class Battle::BattleFight : public State<Battle> {
    void OnEnter(Battle& battle) override {
        battle.StartSession();
        battle.StartFight();
    }
    void OnUpdateDelta(Battle& battle, int) override {
        if (battle.IsBattleFinished()) battle.fsm.ChangeState("End");
    }
    void OnExit(Battle& battle) override {
        battle.EndSession();
        battle.StopFight();
    }
};

class Battle::BattleEnd : public State<Battle> {
    void OnEnter(Battle&) override {
        endDelay = BATTLE_END_DELAY;
        World::Get<Audio>().Play("finish");
        GuiMgr::ShowElement("BattleEndPanel");
    }
    void OnUpdateDelta(Battle& battle, int ms) override {
        if (RunsOut(endDelay, ms)) battle.FinishBattle();
    }
    // The units go back to their pools here and not when the fight stops, so they stay on the
    // field while the end panel is up.
    void OnExit(Battle& battle) override { battle.FinishFight(); }

    float endDelay = 0;
};

void Battle::AddStates() {
    // These names are the keys that ChangeState is called with, so both must change together.
    fsm.AddState("Ready", std::make_unique<BattleReady>());
    fsm.AddState("Charge", std::make_unique<BattleCharge>());
    fsm.AddState("Fight", std::make_unique<BattleFight>());
    fsm.AddState("End", std::make_unique<BattleEnd>());
}

}  // namespace Vorn
