/*
 * Runs a match from setting up both sides to standing everyone still at the end. Each frame checks
 * the connection and the set-up, then the lockstep clock turns elapsed time into fixed steps that
 * move the state machine, the deck and the sides. The match clock counts down in those steps and
 * either grants overtime or marks time as over. Pausing holds the fight's steps, while the
 * finished flag stops the match clock.
 */
#include "battle/match/battle.h"

#include "battle/scenes/arena.h"
#include "battle/towers/tower.h"
#include "battle/units/unit.h"
#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "frame/gui_mgr.h"
#include "frame/scene_mgr.h"
#include "puzzle/lockstep_mgr.h"
#include "puzzle/puzzle.h"
#include "session/net/socket_mgr.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

constexpr int FIRST_BEEP_SECOND = 11;
constexpr float EXTEND_PANEL_SECONDS = 3;
constexpr float PUZZLE_READY_SECONDS = 3;
constexpr Vec2 REFERENCE_SCREEN{720, 1280};

}  // namespace

void Battle::OnCreated() {
    const bool hasPlayer = SetUpPlayer();
    // The player's result is taken first and tested last, so that the opponent is set up even when
    // the player's side failed.
    playable = SetUpOpponent() && hasPlayer;
    if (puzzle) {
        puzzle->host = this;
        // The puzzle stays off until StartFight enables it.
        puzzle->SetEnabled(false);
    }
    // The states have to be added before the machine can enter "Ready".
    AddStates();
    fsm.InitState("Ready");
}

bool Battle::SetUpPlayer() {
    const Ref<UserDeckInfo> deck = SessionMgr::Instance()->PlayerDeck;
    playerBattleDeck = BattleDeck(Stat(), UnitSide::Player, *deck);
    // One gauge per unit, in deck order, so a gauge's position doubles as its deck slot.
    for (const BattleUnit& unit : playerBattleDeck.BattleUnits())
        playerBattleGauge.emplace_back(unit.Index(), unit.UnitID());
    return PlaceTower(UnitSide::Player).Initialize(this, UnitSide::Player, deck->TowerInfo);
}

bool Battle::SetUpOpponent() {
    const auto& session = SessionMgr::Instance()->battleSession;
    Tower& tower = PlaceTower(UnitSide::Opponent);
    if (session.battleType == BattleType::Stage) {
        const Ref<StageData>& stage = session.stageData;
        enemyStageDeck = std::make_unique<StageDeck>(*this, stage);
        return tower.Initialize(this, UnitSide::Opponent, stage->TowerId, stage->TowerLevel) && stage;
    }
    if (session.battleType == BattleType::Challenge || session.battleType == BattleType::Competition) {
        const Ref<BattleInfo>& record = session.battleInfo;
        enemyBattleDeck = std::make_unique<EnemyDeck>(*this, *record);
        return tower.Initialize(this, UnitSide::Opponent, record->UserDeck->TowerInfo) && record;
    }
    // Other kinds of battle get a plain tower with id 0 and level 1 and no enemy deck, so
    // EnemyBattleDeck() is null there.
    return tower.Initialize(this, UnitSide::Opponent, 0, 1);
}

void Battle::OnFirstFrame() {
    const auto timings = DataMgr::Instance()->BattleConstants();
    battleTime = static_cast<float>(timings->PuzzlePlayTime);
    battleExtTime = static_cast<float>(timings->PuzzleExtraTime);
    LockstepMgr::Instance()->Initialize();
    StartSession();
    World::Get<Audio>().StartPlaylist("Battle");
}

// A closed socket or a failed set-up ends the frame before any step runs. Crowns are updated last,
// once the frame's steps have dealt their damage.
void Battle::OnFrame(float dt) {
    if (!SocketMgr::Instance()->IsOpen()) return Stop();
    if (!playable) return GoToLobby();
    if (frontier) frontier->Follow(*this, dt);
    if (puzzle) puzzle->OnUpdate();
    RunSteps();
    ForEachTower(&Tower::UpdateCrowns);
}

// A frame may run no step, one or several, depending on how much time the clock has gathered.
// Puzzle input is worked off first and goes on during a pause.
void Battle::RunSteps() {
    LockstepMgr& clock = *LockstepMgr::Instance();
    clock.OnUpdate();
    for (; clock.IsInputProceedable(); clock.ProceedInput()) {
        if (puzzle) puzzle->OnUpdateDelta(LockstepMgr::INPUT_FRAME_MS);
    }
    for (; clock.IsProceedable(); clock.Proceed()) {
        // The clock proceeds even while paused, so paused time is dropped. Otherwise the fight
        // would race to catch up on resuming.
        if (!paused) Step(LockstepMgr::FRAME_MS);
    }
}

void Battle::Step(int ms) {
    fsm.OnUpdateDelta(ms);
    UpdateDeck(ms);
    StepSides(ms);
}

void Battle::UpdateBattleTime(int ms) {
    if (paused || finished) return;
    const float seconds = static_cast<float>(ms) * 0.001f;
    const int shown = TruncateToInt(battleTime);
    battleTime -= seconds;
    totalTime += seconds;
    // Beeps when the whole second changes: from 11.01 to 10.99 the shown value falls from 11 to 10
    // and it sounds. The last beep comes on going from 1 to 0.
    if (shown >= 1 && shown <= FIRST_BEEP_SECOND && TruncateToInt(battleTime) < shown) World::Get<Audio>().Play("beep");
    if (battleTime <= 0) EndPeriod();
    // Total time runs on through overtime, unlike battleTime, which starts again.
    if (Arena::IsActive()) Arena::Instance()->BattleTime = totalTime;
}

void Battle::EndPeriod() {
    const bool level = TowerOf(UnitSide::Player)->CurrentCrown() == TowerOf(UnitSide::Opponent)->CurrentCrown();
    // Overtime needs level crowns and some extra time left. Extend uses that time up, so a second
    // draw ends the match.
    if (battleExtTime > 0 && level) return Extend();
    battleTime = 0;
    timeOver = true;
}

void Battle::Extend() {
    // Takes the extra time and leaves 0 behind. Whatever the last step overshot is discarded.
    battleTime = std::exchange(battleExtTime, 0.0f);
    extended = true;
    World::Get<Audio>().Play("overtime");
    World::Get<Audio>().StartPlaylist("Rush");
    GuiMgr::ShowElement("BattleExtendPanel");
    Delay(this, EXTEND_PANEL_SECONDS, [] { GuiMgr::HideElement("BattleExtendPanel"); });
}

// A missing tower on either side ends the match as surely as the clock does.
bool Battle::IsBattleFinished() const {
    return timeOver || !GetTower(UnitSide::Player) || !GetTower(UnitSide::Opponent);
}

bool Battle::IsPuzzleStopped() const {
    return puzzle && puzzle->IsVacant();
}

bool Battle::IsPuzzleReady() const {
    return puzzle && puzzle->PuzzleTime() > PUZZLE_READY_SECONDS;
}

PuzzleSetup Battle::GetPuzzleSetup() const {
    const SessionMgr& session = *SessionMgr::Instance();
    const DataMgr& data = *DataMgr::Instance();
    const Tower& tower = *TowerOf(UnitSide::Player);
    const Ref<BattleInfo>& record = session.battleSession.battleInfo;
    const auto weights = tower.GetProbabilities();
    return {.weights = {weights.begin(), weights.end()},
            .seed = record ? std::optional{record->Puzzle->BlockSeed} : std::nullopt,
            .hintTime = data.BattleConstants()->PuzzleHintTime * tower.GetHintPercent(),
            .spiritSampleRate = data.Constants()->SpiritSampleRate,
            .tutorial = session.battleSession.isTutorial,
            .playerName = session.sessionUserInfo->Name};
}

Vec2 Battle::GetTargetPosition(const Unit& target) const {
    if (!mainCamera) return Vec2{0};
    // Scales from device pixels to the reference screen: on a screen of 1440 by 2560, the point
    // (720, 1280) becomes (360, 640). Without a camera the result is the origin.
    return mainCamera->WorldToScreen(target.GetBarPoint()) * REFERENCE_SCREEN / World::Get<Device>().screenSize;
}

void Battle::SetPaused(bool value) {
    paused = value;
    // The paused flag only holds back the steps; animations are paused and resumed one by one.
    ForEachUnit([value](Unit& unit) { value ? unit.Animation().Pause() : unit.Animation().Resume(); });
    ForEachTower(value ? &Tower::Pause : &Tower::Resume);
}

void Battle::SetCameraArea(bool enable) {
    if (cameraArea) cameraArea->SetActive(enable);
}

void Battle::CenterFrontier() {
    if (frontier) frontier->Center();
}

// Called on every frame while the socket is closed, so whatever it does must bear repeating.
void Battle::Stop() {
    SetCameraArea(false);
    StopFight();
}

// Only a competition raises the arena's flag, whereas EndSession lowers it after any kind of
// battle.
void Battle::StartSession() {
    if (Arena::IsActive() && SessionMgr::Instance()->battleSession.battleType == BattleType::Competition)
        Arena::Instance()->BattleSession = true;
}

void Battle::EndSession() {
    if (Arena::IsActive()) Arena::Instance()->BattleSession = false;
}

void Battle::StartFight() {
    if (puzzle) puzzle->SetEnabled(true);
    ForEachUnit([](Unit& unit) {
        if (!unit.IsDead()) unit.ChangeState(UnitState::IDLE);
    });
    // Fired last, so that listeners find the puzzle enabled and the living units idle.
    onFightStarted.Fire();
}

void Battle::StopFight() {
    // From here on UpdateBattleTime returns at once, which keeps the clock and the total time as
    // they were.
    finished = true;
    if (puzzle) puzzle->Stop();
    ForEachUnit(&Unit::Stand);
    ForEachTower(&Tower::Stand);
}

}  // namespace Vorn
