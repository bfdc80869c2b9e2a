/*
 * Runs the search for an opponent. Init starts the magnifier's sweep and a delayed Search, which
 * ends the chance to cancel, updates the deck and then either sends the search request or starts
 * the tutorial. The player's cancel and a failed search both end in OnCancel, which hides the
 * window. BlockBack in Init has to be matched by an UnblockBack on every way out, so a new exit
 * needs one too.
 */
#include "lobby/battle_entry/search_window.h"

#include "engine/audio/audio.h"
#include "frame/gui_mgr.h"
#include "frame/scene_mgr.h"
#include "session/session_mgr.h"

namespace Vorn {

void SearchWindow::Init() {
    constexpr float ROUND_SECONDS = 2.2f;
    constexpr Vec2 SWEEP{120, 50};
    World::Get<Screens>().BlockBack(this);
    World::Get<Audio>().Play("battle_search");
    // The window can be used again, so what the last search left is undone here: OnCancel sets
    // canceled, and Search disables the button.
    canceled = false;
    cancelButton->SetInteractable(true);
    blitzLbl->SetActive(IsBlitz);
    battleLbl->SetActive(!IsBlitz);

    magnifier->SetActive(true);
    magnifierPath.Kill();
    magnifierPath = Tweens::Value(this, 0, 2 * PI, ROUND_SECONDS,
                                  [this, SWEEP](float angle) {
                                      // This draws a figure of eight, one swing across for two up
                                      // and down. A quarter of pi gives about (85, 50), half of pi
                                      // gives (120, 0). Both ends of the round are at the centre,
                                      // so the loop has no jump.
                                      magnifier->SetLocalPosition(SWEEP * Vec2{std::sin(angle), std::sin(2 * angle)});
                                  })
                        .SetEase(Ease::Linear)
                        .SetLoops(Tween::FOREVER);
    search = Delay(this, SEARCH_DELAY, [this] { Search(); });
}

void SearchWindow::Fin() {
    magnifierPath.Kill();
    magnifier->SetActive(false);
}

void SearchWindow::OnCancel() {
    World::Get<Screens>().UnblockBack(this);
    // Stopping the task keeps a cancel during the delay from reaching Search.
    search.Stop();
    canceled = true;
    GuiMgr::HideElement("SearchWindow");
}

void SearchWindow::Search() {
    cancelButton->SetInteractable(false);
    auto* session = SessionMgr::Instance();
    const Callback<> close{this, &SearchWindow::OnCancel};
    if (session->IsTutorial()) return session->UpdateUserDeck({this, &SearchWindow::StartTutorial}, close);
    session->battleSession.SetBattleType(BattleType::Competition, false);
    session->UpdateUserDeck({this, &SearchWindow::SendBattleSearchReq}, close);
}

void SearchWindow::StartTutorial() {
    World::Get<Screens>().UnblockBack(this);
    SessionMgr::Instance()->SendAdventureStartReq({this, &SearchWindow::OnCancel});
}

void SearchWindow::SendBattleSearchReq() {
    SessionMgr::Instance()->SendReq(this, BattleSearchReq{IsBlitz}, &SearchWindow::RecvBattleSearchRes);
}

void SearchWindow::RecvBattleSearchRes(const Reply<BattleSearchRes>& res) {
    // A reply that arrives after a cancel is treated like a failed one, so it cannot pull the
    // player into a battle.
    if (res.Failed() || canceled) return OnCancel();
    World::Get<Screens>().UnblockBack(this);
    World::Get<Audio>().Play("match_found");
    SessionMgr::Instance()->battleSession.SetCompetitiveBattle(res->Enemy, IsBlitz);
    SceneMgr::Instance()->ChangeScene("Loading");
}

}  // namespace Vorn
