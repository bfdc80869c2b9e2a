#pragma once

#include "battle/match/decks.h"
#include "battle/match/frontier.h"
#include "frame/state_machine.h"
#include "protocol/envelope.h"
#include "puzzle/puzzle_host.h"

namespace Vorn {

class Camera;
class Puzzle;

// The controller of one match, on the object "Battle" of the arena scene. It holds the rules; the HUD reads it every
// frame and listens to its events.
class Battle : public Battlefield, public IPuzzleHost {
public:
    static constexpr int MAX_BLITZ = 10;
    static constexpr float BATTLE_READY_DELAY = 3;
    static constexpr float BATTLE_END_DELAY = 5;

    // Set by the scene. Each may be missing.
    Handle<Puzzle> puzzle;
    Handle<Frontier> frontier;
    Handle<Camera> mainCamera;
    Handle<Object> cameraArea;
    std::vector<Handle<Object>> cards;  // Where spirit flies to, in deck order.

    Event<> onFightStarted;
    Event<int, bool> onSummoned;  // The deck slot, and whether it went by itself rather than by a tap.
    Event<HudPart> onHighlight;   // The tutorial points at something.

    // The clock.
    float BattleTime() const { return battleTime; }  // What is left of this period.
    float BattleExtTime() const { return battleExtTime; }
    float TotalTime() const override { return totalTime; }
    bool IsExtended() const override { return extended; }
    void SetBattleTime(float seconds) { battleTime = seconds; }
    void SetBattleExtTime(float seconds) { battleExtTime = seconds; }
    void UpdateBattleTime(int ms) override;
    void TimeOver() { timeOver = true; }
    void OnClickBack() { TimeOver(); }

    // The course of the match.
    std::string_view StateName() const { return fsm.CurrentStateID(); }  // "Ready", "Fight", "End".
    bool IsPaused() const { return paused; }
    bool IsBattleFinished() const;
    bool IsPuzzleStopped() const;
    bool IsPuzzleReady() const;
    void PauseFight() override { SetPaused(true); }
    void ResumeFight() override { SetPaused(false); }
    void Stop();
    void ShowBattleResult() { FinishBattle(); }
    void GoToLobby();
    void SetCameraArea(bool enable) override;
    void CenterFrontier();
    void Highlight(HudPart part) override { onHighlight.Fire(part); }
    PuzzleSetup GetPuzzleSetup() const override;
    // Where the unit's bar is on a screen of 720 by 1280.
    Vec2 GetTargetPosition(const Unit& target) const;

    // The player's gauges. An index outside the deck is an empty gauge.
    const std::vector<BattleGauge>& Gauges() const { return playerBattleGauge; }
    int GetBattleUnitCount(ElementalType element) const;
    std::vector<int> FillableGauges(ElementalType element) const override;
    Vec3 GaugePosition(int index) const override;
    int GetAvailableBattleUnitCount(ElementalType element) const;
    // Of the fillable gauges of that element, counted from 0. Slot 0, and the origin, when there are too few.
    int GetTargetGaugeIndex(ElementalType element, int order) const;
    Vec3 GetTargetGaugePosition(ElementalType element, int order) const;
    void ReservePlayerSpirit(int index, int amount) override;
    void AddPlayerSpirit(int index, int amount) override;
    int GetPlayerSpirit(int index) const;
    bool IsPlayerSpiritFull(int index) const;
    void ConsumePlayerSpirit(int index);
    // A tap on a card: a full gauge summons even when the side has no room. False for one that is not full.
    bool SummonByTap(int index);

    void AddPotionCount(UnitSide side, int amount) {
        (side == UnitSide::Player ? playerPotions : enemyPotions) += amount;
    }
    void AddPlayerPotions(int amount) override { AddPotionCount(UnitSide::Player, amount); }
    int PotionCount(UnitSide side) const { return side == UnitSide::Player ? playerPotions : enemyPotions; }

    int BlitzEnergy() const { return blitzEnergy; }
    void AddEnergy(int amount) override { blitzEnergy = std::min(blitzEnergy + amount, MAX_BLITZ); }
    bool IsFullEnergy() const override { return blitzEnergy == MAX_BLITZ; }
    void ClearEnergy() override { blitzEnergy = 0; }

    // The outcome. The three records are absent until the server has answered.
    const BattleDeck& PlayerBattleDeck() const { return playerBattleDeck; }
    const EnemyDeck* EnemyBattleDeck() const { return enemyBattleDeck.get(); }
    const Ref<Protocols::BattleResultInfo>& BattleResultInfo() const { return battleResult; }
    const Ref<RewardInfo>& BattleReward() const { return battleReward; }
    const Ref<RewardInfo>& UnitReward() const { return unitReward; }
    BattleReportInfo CreateBattleReport() const;

private:
    class BattleReady;
    class BattleCharge;
    class BattleFight;
    class BattleEnd;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame(float dt) override;

    bool SetUpPlayer();
    bool SetUpOpponent();
    void AddStates();
    void RunSteps();
    void Step(int ms);
    void UpdateDeck(int ms);
    void EndPeriod();
    void Extend();
    void SetPaused(bool value);

    bool HasGauge(int index) const { return index >= 0 && index < std::ssize(playerBattleGauge); }
    std::optional<int> FillableGauge(ElementalType element, int order) const;
    void SummonFromGauge(int index, bool automatic);

    void StartFight();
    void StopFight();
    void StartSession();
    void EndSession();
    void FinishBattle();
    template <class Req>
    void SendEndReq(Req request);
    void ShowResult();
    const char* ResultSound() const;

    FiniteStateMachine<Battle> fsm{*this};
    float battleTime = 0;
    float battleExtTime = 0;
    float totalTime = 0;
    bool playable = false;
    bool paused = false;
    bool finished = false;
    bool timeOver = false;
    bool extended = false;
    bool reported = false;

    std::vector<BattleGauge> playerBattleGauge;
    BattleDeck playerBattleDeck;
    std::unique_ptr<EnemyDeck> enemyBattleDeck;
    std::unique_ptr<StageDeck> enemyStageDeck;
    int playerPotions = 0;
    int enemyPotions = 0;
    int blitzEnergy = 0;

    Ref<Protocols::BattleResultInfo> battleResult;
    Ref<RewardInfo> battleReward;
    Ref<RewardInfo> unitReward;
};

}  // namespace Vorn
