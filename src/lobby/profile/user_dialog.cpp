/*
 * Fills the profile dialog from a user's records. UserDialog::Setup hands the deck to
 * UserDeckPanel and the user to UserStatsPanel, and the deck panel splits its part between tower
 * and units. The layout must have bound all handles before the first Setup. The deck panel's
 * overload without arguments takes the deck from the session instead.
 */
#include "lobby/profile/user_dialog.h"

#include "frame/helpers.h"
#include "lobby/towers/tower_detail.h"
#include "lobby/towers/tower_widget.h"
#include "session/session_mgr.h"

namespace Vorn {

void UserTowerDeck::Setup(const Ref<TowerInfo>& tower) {
    towerWidget->Setup(tower->TowerId);
    // Widgets count from 0 and attributes from 1, so the widget at index 0 shows attribute 1.
    for (int i = 0; i < std::ssize(towerAttribWidgets); ++i)
        towerAttribWidgets[i]->Setup(i + 1, AttributeOf(tower, i + 1));
}

void UserUnitDeck::Setup(const Ref<UserDeckInfo>& deckInfo) {
    for (int i = 0; i < std::ssize(unitWidgets); ++i) {
        const Ref<UnitInfo> unit = deckInfo->UnitInfos.ValueAt(i);
        // A slot whose id has no unit data is hidden, not removed, so a later Setup with another
        // deck can bring it back.
        unitWidgets[i]->GetObject().SetActive(DataMgr::Instance()->GetUnitData(unit->UnitId) != nullptr);
        unitWidgets[i]->Setup(unit);
    }
}

void UserDeckPanel::Setup(const Ref<UserDeckInfo>& deckInfo) {
    towerDeck->Setup(deckInfo->TowerInfo);
    unitDeck->Setup(deckInfo);
}

void UserDeckPanel::Setup() {
    Setup(SessionMgr::Instance()->GetUserDeckInfo());
}

void UserStatWidget::Setup(std::string_view name, std::string_view value) {
    nameTxt->SetText(name);
    valueTmt->SetText(value);
}

void UserStatsPanel::Setup(const Ref<UserInfo>& user) {
    using Helpers::GetStr;
    const auto& constants = DataMgr::Instance()->Constants();
    // A rate is shown only once there are enough recent matches to take it from.
    const auto isFull = [](const auto& records, int count) { return !records.IsNil() && std::ssize(records) == count; };
    // The label changes along with the value. If the constant were 20, then 19 records would show
    // the total of wins, while 20 records and a rate of 0.456 would show 46%.
    if (isFull(user->RecentBattleRecords, constants->RecentBattleCount)) {
        stat1->Setup(GetStr("LBL_BattleWinRate"), fmt::format("{}%", RoundToInt(user->RecentWinRate * 100)));
    } else {
        stat1->Setup(GetStr("LBL_BattleWins"), std::to_string(user->TotalWin));
    }
    // Unlike the battle row, this one has no total to fall back on, so it disappears.
    stat2->GetObject().SetActive(isFull(user->RecentPuzzleRecords, constants->RecentPuzzleCount));
    // Times 60 turns a rate per second into one per minute: 0.25 is shown as 15.0.
    stat2->Setup(GetStr("LBL_PuzzlePpm"), fmt::format("{:.1f}", user->RecentPps * 60));
    stat3->Setup(GetStr("LBL_AdventureWins"), std::to_string(user->AdventureWin));
    stat4->Setup(GetStr("LBL_ChallengeMaxWins"), std::to_string(user->ChallengeWinRecord));
}

void UserDialog::Setup(const Ref<UserDetailInfo>& info) {
    userDetailInfo = info;
    const Ref<UserInfo>& user = info->CachedUserInfo;
    titleTxt->SetText(fmt::format("{} {} ", Helpers::GetStr("LBL_Level"), user->Level) + user->Name);
    deckPanel->Setup(info->UserDeck);
    statsPanel->Setup(user);
}

}  // namespace Vorn
