/*
 * Holds the table of scripted errands that the cut tests play, and reads the seed that sets how
 * finely they cut. For an errand, the account commands prepare the server, the login follows, and
 * the script then taps its way from the lobby through one group of features. A cut test replays it
 * with the break one or two points later each time, until a play comes through whole.
 */
#include "tests/robust/errands.h"

#include <gtest/gtest.h>

namespace Vorn::Drive {
namespace {

// A script should take the same course in every play, because the break is counted in requests.
// With three requests an ordinary run breaks at points 1, 3 and 5 and comes through whole at 7, so
// the script is played four times. The waits and runs between taps give windows, scenes and
// replies time to arrive, and those at the end do so for the last reply. Names become test names,
// so they must be unique and hold only letters, digits and underscores. An entry without a
// platform plays as Desktop.
constexpr Errand ERRANDS[]{
    {"Units", "server account rich", R"(
        tap Tabs/UnitMenu
        tap Slot0/UnitDataWidget
        tap Buttons/UpgradeButton
        run 1
        tap DegradeButton
        run 1
        key Escape
        tap view
        wait scene ~Unit
        run 1)"},
    {"Towers", "server account rich", R"(
        tap LeagueButton
        key Escape
        tap Tabs/TowerMenu
        tap Attribute1/Action/UpgradeButton
        run 0.5
        tap TowerListButton
        tap Tower3/Plate/Action/BuyButton
        run 1
        tap Tower3/Plate/Action/UseButton
        run 1
        tap TowerViewerButton
        wait scene ~Tower
        run 1)"},
    {"Chests", "server account rich\nserver chest 103\nserver grant Crown 50", R"(
        tap Slot0
        tap startUnlockButton
        run 1
        tap Slot0
        tap cutNowButton
        open-chest
        tap CrownButton
        open-chest
        tap TreasurePanel
        tap Offer0
        tap purchaseButton
        open-chest)"},
    {"Shop", "server account rich", R"(
        tap Tabs/ShopMenu
        tap Boosters4/Body/Card2
        tap purchaseButton
        run 1
        scroll Units13/Body/Card0/Goods
        drag 270 700 270 300
        tap Units13/Body/Card0/Goods
        tap purchaseButton
        wait gone UnitBuyDialog
        tap RenewButton
        tap okButton
        run 1)"},
    {"Exchange", "server account rich", R"(
        tap AdsButton
        wait screen UI/SystemPrompt
        tap choice0
        wait screen KeyPanel
        wait gone KeyPanel
        tap Money/Plus
        tap MoneyWidget
        tap purchaseButton
        run 1
        tap CashWidget
        wait screen UI/SystemPrompt
        tap choice0
        run 2)"},
    {"Notices", "server account veteran\nserver mission", R"(
        tap MissionButton
        tap MissionCellView0/QuestWidget/RewardButton
        run 3
        key Escape
        tap RankButton
        run 1
        tap RankCellView0/RankWidget
        key Escape
        tap seasonInfoButton
        key Escape
        key Escape
        tap MailButton
        tap viewBtn
        tap claimBtn
        run 2
        pause
        run 400
        resume
        run 1)"},
    {"Adventure", "server account veteran\nserver stages 7", R"(
        tap AdventureButton/Button
        tap GroupCellView0/GroupWidget/Details/groupButton
        tap StageCellView0/StageWidget/stageButton
        wait scene Arena
        autoplay
        tap exitButton
        wait scene Lobby
        run 5)"},
    {"Challenge", "server account veteran\nserver challenge", R"(
        tap ChallengeButton/Button
        tap Milestone/RewardButton
        open-chest
        tap ChallengeButton/Button
        tap challengeChestButton
        open-chest
        tap ChallengeButton/Button
        tap challengeStageBtn
        wait scene Arena
        run 10)"},
    {"Competition", "server account veteran", R"(
        tap BattleButton
        tap StartButton
        wait scene Arena
        autoplay
        tap reportButton
        tap confirmButton
        wait scene Lobby
        run 5)"},
    {"Friends", "server account trained", R"(
        tap InvitationButton
        tap ConnectInviteButton
        tap ConnectButton
        tap "Tester A"
        run 1
        tap ConnectButton
        open-chest
        tap Tabs/ClanMenu
        tap AcceptButton
        run 1
        tap RequestCellView0/Slot[2]/FriendWidget/friendCheck
        tap RequestButton
        tap Send
        run 1
        tap GiftTab
        run 1
        tap InviteTab
        tap InviteButton
        tap Send
        run 1)"},
    {"Binding", "server account trained", R"(
        tap SettingButton
        tap FacebookButton
        tap "Tester A"
        wait disabled FacebookButton
        run 1)"},
    {"PhoneBinding", "server account trained", R"(
        tap SettingButton
        tap accountToggle
        tap "Tester A"
        tap AppleButton
        tap "Tester A"
        wait disabled AppleButton
        run 1)",
     Platform::Ios},
    {"Settings", "server account trained", R"(
        tap SettingButton
        tap notificationToggle
        run 1
        tap LanguageButton
        tap LanguageCellView0/languageButton
        wait gone LanguageWindow
        tap TosButton
        run 1)"},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run, and two calls give
// iterators into the same array, as ValuesIn(begin, end) needs.
std::span<const Errand> Errands() {
    return ERRANDS;
}

// Read at each call, since the flag has its given value only once GoogleTest has parsed the
// command line. In the cut tests 0 gives points 1, 3, 5 and so on, and any other seed 0, 1, 2.
uint32_t SoakSeed() {
    return GTEST_FLAG_GET(random_seed);
}

}  // namespace Vorn::Drive
