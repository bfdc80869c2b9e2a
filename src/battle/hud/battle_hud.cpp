/*
 * Connects the match to the widgets around the field. The first frame fills in the names and binds
 * the cards and towers; after that each late frame reads time, team capacity, potions and blitz
 * energy from the battle and pushes them out. Highlights are the exception and arrive through the
 * battle's event.
 */
#include "battle/hud/battle_hud.h"

#include "battle/hud/highlight.h"
#include "frame/app.h"
#include "frame/helpers.h"
#include "frame/kit/theme.h"
#include "gamedata/data_mgr.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

constexpr int URGENT_SECONDS = 10;

// A demonstration shows nobody's real name. The record itself keeps it.
Ref<UserInfo> Shown(const Ref<UserInfo>& user, const char* demoName) {
    // A missing user passes through as it is, and outside a demonstration the original record is
    // handed on without a copy.
    if (!user || !App::Demo()) return user;
    UserInfo renamed = *user;
    renamed.Name = demoName;
    return renamed;
}

}  // namespace

void BattleHud::OnFirstFrame() {
    ShowNames();
    deckWidget->Bind(*battle);
    // A side without a tower leaves its bar unbound, and the bar then skips its updates.
    if (Tower* tower = battle->TowerOf(UnitSide::Player)) topWidget->PlayerHpBar->Initialize(*tower);
    if (Tower* tower = battle->TowerOf(UnitSide::Opponent)) topWidget->EnemyHpBar->Initialize(*tower);
    player.potionCounter->Initialize(0);
    enemy.potionCounter->Initialize(0);
    battle->onHighlight.Add(this, &BattleHud::Highlight);
}

void BattleHud::ShowNames() {
    const SessionMgr& session = *SessionMgr::Instance();
    const BattleSession& match = session.battleSession;
    const bool isStage = match.battleType == BattleType::Stage;
    player.userInfo->SetUserInfo(Shown(session.sessionUserInfo, "Kelmo"));
    // A stage opponent is described by stage data, so battleInfo is read only in the other battle
    // types.
    isStage ? enemy.userInfo->SetStageData(match.stageData)
            : enemy.userInfo->SetUserInfo(Shown(match.battleInfo->UserInfo, "GrandMaster"));

    // What a computer opponent has in hand is for developers only. The room its units take still shows on the bar.
    const bool showsEnemyCounts = App::Dev() || (!isStage && match.battleInfo->UserInfo->Uid != 0);
    // The label is optional on this bar, and hiding it leaves the bar itself visible.
    if (enemy.teamCountBar->label) enemy.teamCountBar->label->GetObject().SetActive(showsEnemyCounts);
    enemy.potionCounter->GetObject().SetActive(showsEnemyCounts);
}

void BattleHud::OnLateFrame(float) {
    ShowTime();
    ShowSide(player, UnitSide::Player);
    ShowSide(enemy, UnitSide::Opponent);
    blitzWidget->UpdateBar(battle->BlitzEnergy());
}

void BattleHud::ShowSide(const Side& widgets, UnitSide side) {
    const int limit = DataMgr::Instance()->Constants()->MaxTeamCount;
    // The bar's full length is the team limit from the constants, the same for both sides.
    widgets.teamCountBar->Set(static_cast<float>(battle->GetTeamCapacity(side)), static_cast<float>(limit));
    widgets.potionCounter->SetCounter(battle->PotionCount(side));
}

void BattleHud::ShowTime() {
    // Keyed to what the clock reads, which can turn a hair before the time's whole part does.
    const int seconds = Helpers::GetBattleTimeSeconds(battle->BattleTime());
    // The exchange answers the previous reading, so everything below runs once per change of the
    // clock rather than each frame. That also gives one bounce per second near the end.
    if (std::exchange(shownSeconds, seconds) == seconds) return;
    const bool urgent = seconds <= URGENT_SECONDS;
    BattleTimeText->SetText(Helpers::GetBattleTimeString(battle->BattleTime()));
    // Red wins over gold: in extended time the clock is gold down to 11 seconds and red from 10.
    BattleTimeText->style.color = urgent ? Theme::RED : battle->IsExtended() ? Theme::GOLD : Color::White();
    if (urgent) Bounce(BattleTimeText->GetObject());
}

void BattleHud::Highlight(Battle::HudPart part) {
    switch (part) {
        case Battle::HudPart::Deck: return deckWidget->HighlightDeck();
        case Battle::HudPart::Cost: return deckWidget->HighlightCost();
        case Battle::HudPart::Blitz: return blitzWidget->Highlight();
    }
}

}  // namespace Vorn
