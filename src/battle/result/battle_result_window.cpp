/*
 * Fills the result screen as it starts to show and decides which button leads on. Initialize hands
 * the battle's figures to the widgets, then leaves one of two buttons active: the report's after a
 * competition, the exit elsewhere. The report is filled only when ShowReport opens it.
 */
#include "battle/result/battle_result_window.h"

#include "frame/gui_mgr.h"
#include "session/session_mgr.h"

namespace Vorn {

void BattleResultWindow::Initialize() {
    const auto& outcome = battle->BattleResultInfo();
    if (outcome) ShowTitle(outcome->BattleResult);
    battleRewardWidget->Setup(battle->BattleReward());
    scoreWidget->Setup(*battle, *hud);
    starWidget->Initialize(outcome->PlayerScore);
    deckWidget->Initialize(*battle);

    const SessionMgr& session = *SessionMgr::Instance();
    // Exactly one button stays active, whichever way this falls. OnBack relies on that when it
    // takes the exit for the only alternative.
    const bool hasReport = session.IsLoggedIn() && session.battleSession.battleType == BattleType::Competition;
    reportButton->GetObject().SetActive(hasReport);
    exitButton->GetObject().SetActive(!hasReport);
}

// Whatever is neither a win nor a draw gets the defeat title and the opponent's colour.
void BattleResultWindow::ShowTitle(BattleResult outcome) {
    const bool won = outcome == BattleResult::Win;
    const bool drawn = outcome == BattleResult::Draw;
    battleResultTxt->SetTerm(Term{won     ? "UI/BATTLE_RESULT_WIN"
                                  : drawn ? "UI/BATTLE_RESULT_DRAW"
                                          : "UI/BATTLE_RESULT_LOSE"});
    titleRibbon->color = won ? Theme::PLAYER : drawn ? Theme::GREY : Theme::OPPONENT;
    confettiFx->SetActive(won);
}

void BattleResultWindow::ShowReport() {
    GuiMgr::ShowElement(REPORT_SCREEN);
    unitRewardWidget->Setup(battle->UnitReward());
    unitList->Setup(battle->Stat());
}

void BattleResultWindow::OnBack() {
    (reportButton->IsRunning() ? reportButton : exitButton)->Click();
}

}  // namespace Vorn
