/*
 * Drives the home page's ways into a match. CoolingButton's Setup sets the cool-down state that
 * its frame handler then follows, and the subclasses decide where a press leads: BattleButton to
 * the deck dialog, BlitzButton straight to a blitz search. BattlePanel opens the same search
 * window for a normal match and owns the guide arrow, which a press on the battle button removes.
 * The tutorial button skips the search: it asks to start the stage, fills the shared battle
 * session on the reply and then changes the scene.
 */
#include "lobby/battle_entry/battle_panel.h"

#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "frame/scene_mgr.h"
#include "gamedata/rows.h"
#include "lobby/battle_entry/search_window.h"
#include "lobby/hub/lobby.h"
#include "session/session_mgr.h"
#include "widgets/control_helpers.h"

namespace Vorn {
namespace {

void OpenSearch(bool blitz) {
    // The flag is written on every opening, false included, so that a normal search never inherits
    // the mode of a blitz search before it.
    if (auto* window = GuiMgr::ShowElement<SearchWindow>("SearchWindow")) window->IsBlitz = blitz;
}

}  // namespace

void CoolingButton::OnCreated() {
    LobbyTopics::Register(LobbyTopic::User, this);
    button->onClick.Add(this, &CoolingButton::OnClick);
}

void CoolingButton::Setup() {
    limitLbl->SetText("");
    ShowCoolTime();
}

void CoolingButton::OnFrame(float) {
    // Once the cool time reaches 0 this call enables the button, hides the countdown and clears
    // needUpdate, so later frames do nothing until the next Setup.
    if (needUpdate) ShowCoolTime();
}

void CoolingButton::ShowCoolTime() {
    const auto& userInfo = SessionMgr::Instance()->sessionUserInfo;
    // A button that is not possible shows no countdown, only grey. With possible true, a
    // BattleCoolTime of 30 greys the button and shows the time, and 0 makes it ready.
    needUpdate = possible && userInfo->BattleCoolTime > 0;
    button->SetInteractable(possible && userInfo && !needUpdate);
    coolTimeTxt->GetObject().SetActive(needUpdate);
    if (needUpdate) coolTimeTxt->SetText(Helpers::GetTimeString(userInfo->BattleCoolTime));
}

void BattleButton::OnClick() {
    GuiMgr::ShowElement("BattleDeckDialog", true);
}

void BlitzButton::Setup() {
    const auto* session = SessionMgr::Instance();
    possible = session->IsBlitzPossible();
    // The order matters: the base Setup reads possible and clears limitLbl, so possible is set
    // before it and the level text is written after it.
    CoolingButton::Setup();
    SetTone(*button, session->IsTutorial() ? Tone::Neutral : Tone::Special);
    if (!possible && !session->IsTutorial())
        limitLbl->SetText(Helpers::GetStr("LBL_Level") +
                          std::to_string(DataMgr::Instance()->Constants()->BlitzLimitLevel));
}

void BlitzButton::OnClick() {
    // Unlike BattlePanel::OnClickStart, this takes the deck dialog away before the search opens.
    GuiMgr::HideElement("BattleDeckDialog");
    OpenSearch(true);
}

void BattlePanel::OnCreated() {
    Lobby::Instance()->BattlePanel = this;
    battleButton->button->onClick.Add(this, &BattlePanel::EndGuide);
}

void BattlePanel::OnFirstFrame() {
    const bool training = SessionMgr::Instance()->IsTutorial();
    battleButton->icon->SetSprite(training ? "UI/icon/ico_target" : "UI/icon/ico_battle");
    battleTxt->SetTerm({training ? "BTN_TRAINING" : "BTN_BATTLE"});
}

// The deck dialog stays beneath, so that a cancelled search leaves the player in front of it.
void BattlePanel::OnClickStart() {
    OpenSearch(false);
}

void BattlePanel::Guide() {
    // An arrow that already exists is shown again, so there is never a second one to clean up.
    if (guide) return guide->GetObject().SetActive(true);
    guide = ArrowGuide::Create(GetObject(), battleButton->GetObject());
    guide->Setup(220, 150, true);
}

void BattlePanel::EndGuide() {
    // The handle is emptied before the arrow is destroyed. A second press finds nothing to do, and
    // a later Guide creates a new arrow.
    if (guide) std::exchange(guide, nullptr)->GetObject().Destroy();
}

void BattleTutorialButton::OnFirstFrame() {
    const auto* session = SessionMgr::Instance();
    // The login check comes first because the league is read from the user info.
    if (session->IsLoggedIn() && session->sessionUserInfo->LeagueId != 1) GetObject().SetActive(false);
}

void BattleTutorialButton::OnClick() {
    // The row is kept in a member because the reply handler needs it again. If no stage matches,
    // nothing is sent.
    tutorialStageData = FindRowIf(DataMgr::Instance()->Stages(), [](const StageData& stage) {
        return stage.Type == StageData::StageType::Tutorial && stage.Order == 1;
    });
    if (tutorialStageData)
        SessionMgr::Instance()->SendReq(this, AdventureStartReq{tutorialStageData->Id},
                                        &BattleTutorialButton::RecvAdventureStartRes);
}

void BattleTutorialButton::RecvAdventureStartRes() {
    BattleSession& battle = SessionMgr::Instance()->battleSession;
    battle.SetBattleType(BattleType::Stage, true);
    battle.SetStageBattle(tutorialStageData);
    SceneMgr::Instance()->ChangeScene("Loading");
}

}  // namespace Vorn
