/*
 * Closes a battle: it collects the report, sends it in the request that suits the battle type, and
 * shows the result or returns to the lobby. FinishBattle starts this, and SendEndReq stores the
 * result and rewards from the reply before ShowResult needs them. Battle types without a request
 * go straight to ShowResult.
 */
#include "battle/match/battle.h"
#include "battle/towers/tower.h"
#include "engine/audio/audio.h"
#include "frame/gui_mgr.h"
#include "frame/scene_mgr.h"
#include "puzzle/puzzle.h"
#include "session/session_mgr.h"

namespace Vorn {

BattleReportInfo Battle::CreateBattleReport() const {
    // TowerOf also returns a fallen tower, where GetTower would give null. Both towers must have
    // been placed by now.
    return {.PlayerPuzzle = puzzle ? Ref{puzzle->GetPuzzleInfo(totalTime)} : nullptr,
            .PlayerTowerHp = TruncateToInt(TowerOf(UnitSide::Player)->HealthPoint()),
            .EnemyTowerHp = TruncateToInt(TowerOf(UnitSide::Opponent)->HealthPoint()),
            .UnitStats = Stat().UnitStats(),
            .PlayerPotionCount = playerPotions,
            .EnemyPotionCount = enemyPotions};
}

template <class Req>
void Battle::SendEndReq(Req request) {
    using Res = typename Req::Reply;
    const auto receive = [this](const Reply<Res>& reply) {
        if (reply.Failed()) {
            // The popup of a message runs the fallback. Without one nothing else would lead out of the arena.
            if (!reply.HasMessage()) GoToLobby();
            return;
        }
        battleResult = reply->BattleResult;
        // The battle report's reply carries separate battle and unit rewards, the other replies a
        // single RewardInfo. The choice is made at compile time because neither kind of reply has
        // to have the other's fields.
        if constexpr (std::same_as<Res, BattleReportRes>) {
            battleReward = reply->BattleReward;
            unitReward = reply->UnitReward;
        } else {
            battleReward = reply->RewardInfo;
        }
        ShowResult();
    };
    SessionMgr::Instance()->SendReq(this, std::move(request), receive, &Battle::GoToLobby);
}

void Battle::FinishBattle() {
    // The flag is set on the first call, so a repeated call cannot send a second report.
    if (std::exchange(reported, true)) return;
    // Must come before the report is built, which reads the merged list that this fills.
    Stat().Calculate();
    const auto& session = SessionMgr::Instance()->battleSession;
    const Ref report = CreateBattleReport();
    switch (session.battleType) {
        case BattleType::Stage: return SendEndReq(AdventureEndReq{report, session.stageData->Id});
        case BattleType::Challenge: return SendEndReq(ChallengeEndReq{report, session.battleInfo->BattleGuid});
        case BattleType::Competition: return SendEndReq(BattleReportReq{report, session.battleInfo->BattleGuid});
        default: return ShowResult();
    }
}

// Any outcome other than a win gives the losing sound.
const char* Battle::ResultSound() const {
    return battleResult->BattleResult == BattleResult::Win ? "win" : "lose";
}

void Battle::ShowResult() {
    if (puzzle) puzzle->GetObject().SetActive(false);
    GuiMgr::HideElement("BattleEndPanel");
    GuiMgr::ShowElement("BattleResultWindow");
    World::Get<Audio>().StopPlaylist();
    World::Get<Audio>().Play(ResultSound());
}

void Battle::GoToLobby() {
    SceneMgr& scenes = *SceneMgr::Instance();
    // A scene change already under way makes a further call do nothing.
    if (scenes.IsLoading()) return;
    fsm.FinState();
    // The callback holds just the pointer to a string literal, so it does not depend on this
    // battle still existing when the scene has changed.
    scenes.OnChangedCallback.Add(scenes, [sound = ResultSound()] { World::Get<Audio>().Stop(sound); });
    scenes.ChangeScene("Lobby");
}

}  // namespace Vorn
