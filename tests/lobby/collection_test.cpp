/*
 * Checks the order of units, the deck with its presets, the walkthrough, the unit list and the
 * profile window. The fixture reads the deck in two ways, as the session holds it and as the five
 * cards show it, because the two part while a change waits for the server's answer. Scripts make
 * the drags and taps, and a script step that cannot be done throws Drive::Failure, which some
 * tests expect.
 */
#include <gmock/gmock.h>

#include "frame/gui_mgr.h"
#include "lobby/hub/lobby.h"
#include "lobby/hub/nav_widget.h"
#include "lobby/profile/user_dialog.h"
#include "lobby/units/unit_deck.h"
#include "lobby/units/unit_list.h"
#include "session/session_file.h"
#include "session/session_mgr.h"
#include "tests/drive/commands.h"
#include "tests/found.h"

namespace Vorn {
namespace {

using Names = std::vector<std::string>;

TEST(UnitOrder, EachOrderHasItsOwnFirstKey) {
    using enum ElementalType;
    const std::vector<UnitData> units{{.Icon = "a", .Star = 2, .ElementalType = Dark, .Cost = 3},
                                      {.Icon = "b", .Star = 1, .ElementalType = Cold, .Cost = 4},
                                      {.Icon = "c", .Star = 2, .ElementalType = Fire, .Cost = 4},
                                      {.Icon = "d", .Star = 2, .ElementalType = Fire, .Cost = 4}};
    // By stars, b comes first with one, then a for its lower cost, then c and d. StarDescending is
    // the exact reverse, ties included. Element puts Fire before Cold before Dark. Units c and d
    // differ only in their icon, which decides between them.
    for (const auto& [order, expected] : {std::pair{UnitSortType::StarDescending, "dcab"},
                                          {UnitSortType::Star, "bacd"},
                                          {UnitSortType::Move, "abcd"},
                                          {UnitSortType::Element, "cdba"}}) {
        // Each order sorts a fresh copy, so none starts from the result of the one before.
        auto sorted = units;
        std::ranges::sort(sorted, std::bind_front(SortsBefore, order));
        std::string icons;
        for (const UnitData& unit : sorted) icons += unit.Icon;
        EXPECT_EQ(icons, expected);
    }
}

struct CollectionTest : testing::Test {
    void Play(const std::string& script) { Drive::Play(driver, script); }
    void Enter(const std::string& account) {
        Play("server account " + account + "\nlogin Robin\nwait gone DisplayWindow");
    }

    // The deck as the server has it, which is what a battle is fought with.
    static Names ServerDeck() {
        // Follows each unit of the deck, so it is meant for decks without an empty slot. ShownDeck
        // gives an empty name for such a slot.
        Names names;
        for (const auto& unit : SessionMgr::Instance()->PlayerDeck->UnitInfos)
            names.push_back(DataMgr::Instance()->GetUnitData(unit->UnitId)->Name);
        return names;
    }

    // The names on the deck's five cards, as the player sees them.
    static Names ShownDeck() {
        Names names;
        for (const UnitInfoWidget* card : Lobby::Instance()->UnitDeck->unitInfoWidgets)
            names.push_back(card->UnitInfo() ? DataMgr::Instance()->GetUnitData(card->UnitInfo()->UnitId)->Name : "");
        return names;
    }

    static std::vector<UnitInfoWidget*> ListCards() {
        return Lobby::Instance()->UnitList->GetObject().GetAllInChildren<UnitInfoWidget>(true);
    }

    Drive::Driver driver{{.seed = 1}};
};

TEST_F(CollectionTest, DeckAndPresetsReachTheBattleAndOutlastARestart) {
    Enter("rich");
    Play(R"(tap Tabs/UnitMenu
            carry UnitRow0/Card0/UnitDataWidget Slot2/UnitDataWidget
            wait gone UnitUsePanel
            carry Slot0/UnitDataWidget Slot4/UnitDataWidget
            wait gone UnitUsePanel
            run 1)");
    // The first carry puts a unit from the list into slot 2. The second joins two filled slots and
    // swaps them, so skeleton now leads and imp is last.
    const Names first{"skeleton", "penguin", "yeti", "knight", "imp"};
    EXPECT_EQ(ServerDeck(), first);

    // A drop beside the slots and a cancelled pick change nothing.
    Play(R"(carry UnitRow0/Card0/UnitDataWidget Preset1
            wait gone UnitUsePanel
            hold Slot1/UnitDataWidget 1
            tap UnitUsePanel/Well/closeButton
            drag Slot1/UnitDataWidget Slot3/UnitDataWidget
            run 1)");
    EXPECT_EQ(ServerDeck(), first);

    Play(R"(tap Preset2
            tap UnitRow0/Card1/UnitDataWidget
            tap Buttons/UseButton
            drag Hand/UnitDataWidget Slot1/UnitDataWidget
            wait gone UnitUsePanel
            run 1
            tap Preset0)");
    // Preset 2 was changed in slot 1 alone, so imp and skeleton stand where they were before the
    // swap in the first preset.
    const Names third{"imp", "treant", "archer", "knight", "skeleton"};
    // Preset0 was tapped last, yet the session still holds the deck of Preset2.
    EXPECT_EQ(ServerDeck(), third) << "A switch of presets sends nothing";

    Play("restart\nlogin\nwait gone DisplayWindow");
    // The choice of Preset0 outlived the restart, and the login brought its deck into force.
    EXPECT_EQ(ServerDeck(), first);
    Play(R"(tap Tabs/UnitMenu
            tap Preset2
            run 1
            tap Tabs/HomeMenu
            tap BattleButton
            tap StartButton
            wait scene Arena)");
    // Here too the tap on Preset2 alone sent nothing. The deck has to reach the server on the way
    // into the battle.
    EXPECT_EQ(ServerDeck(), third);
}

// A preset saved on this device may name a unit that the account no longer has: the file outlived the unit.
TEST_F(CollectionTest, AStalePresetFromAnEarlierRunShowsTheDeckAsItIsAndADropDoublesNoUnit) {
    Enter("rich");
    const Names first = ServerDeck();
    SessionData stale = SessionFile::Load();
    ASSERT_TRUE(stale.presets[1]);
    // Puts a number that no unit of the account has into the third place of the second preset,
    // which the script below opens as Preset1.
    stale.presets[1]->unitDeckSeqs[2] = 999'999;
    stale.presetChanged = true;
    SessionFile::Save(stale);
    Play("restart\nlogin\nwait gone DisplayWindow\ntap Tabs/UnitMenu\ntap Preset1\nrun 1");
    // The stale preset is not shown with a hole: all five cards match the deck of before.
    EXPECT_EQ(ShownDeck(), first);

    Play("carry Slot0/UnitDataWidget Slot2/UnitDataWidget\nwait gone UnitUsePanel\nrun 1");
    // Slots 0 and 2 change places and the rest stay, so each unit still appears once.
    const Names swapped{first[2], first[1], first[0], first[3], first[4]};
    EXPECT_EQ(ShownDeck(), swapped);
    EXPECT_EQ(ServerDeck(), swapped) << "the server took the change";
    Play("expect gone UI/OkPopup");
}

TEST_F(CollectionTest, ADeckUnitDroppedOnAnEmptySlotIsShownOnceUntilTheServerRefuses) {
    Enter("rich");
    const Names first = ServerDeck();
    UserDeckInfo holed = *SessionMgr::Instance()->PlayerDeck;
    holed.UnitInfos.at(2) = nullptr;
    // Only the client is told of the empty slot.
    SessionMgr::Instance()->UpdateSession(Update{.UserDeckInfo = holed});
    Play("tap Tabs/UnitMenu\nrun 1\ncarry Slot0/UnitDataWidget Slot2/UnitDataWidget\nwait screen UI/OkPopup");
    // The drop is shown at once, before the answer: the unit has left slot 0 and stands in slot 2
    // alone. The popup that the script waited for is the refusal.
    EXPECT_EQ(ShownDeck(), (Names{"", first[1], first[0], first[3], first[4]}));
    Play("tap okButton\nwait gone UI/OkPopup\nrun 1");
    EXPECT_EQ(ShownDeck(), (Names{first[0], first[1], "", first[3], first[4]})) << "the server's deck, as it was sent";
}

TEST_F(CollectionTest, TheWalkthroughLeadsFromANewCardToTheBattleButton) {
    Enter("trained");
    Play("server grant Unit 9 2");
    SessionMgr::Instance()->SessionUpdate();
    driver.Run(1);
    ASSERT_EQ(SessionMgr::Instance()->GetNewUnitCount(), 1);
    Lobby::Instance()->NavWidget->Guide("UnitMenu", true);

    Play("run 1\ntap Tabs/UnitMenu\nrun 1\nexpect text NEW");
    // While the walkthrough points at the new card, a tap on another button must fail.
    EXPECT_THROW(Play("tap SortButton"), Drive::Failure);
    Play("tap UnitRow0/Card0/UnitDataWidget\nrun 1");
    // Opening the card is what makes the unit count as seen.
    EXPECT_EQ(SessionMgr::Instance()->GetNewUnitCount(), 0);
    // The walkthrough asks for the upgrade first, so the use button takes no tap until that is
    // done.
    EXPECT_THROW(Play("tap Buttons/UseButton"), Drive::Failure);
    Play(R"(tap Buttons/UpgradeButton
            run 2
            tap Buttons/UseButton
            drag Hand/UnitDataWidget Slot0/UnitDataWidget
            run 1)");
    EXPECT_THROW(Play("tap Preset1"), Drive::Failure);
    Play("tap Tabs/HomeMenu\nrun 1\ntap BattleButton\nwait screen BattleDeckDialog");
}

TEST_F(CollectionTest, AnEmptyListPassesTheWalkthroughOn) {
    Enter("trained");
    Lobby::Instance()->NavWidget->Guide("UnitMenu", true);
    // There is no card to point at, so the walkthrough must let the player go on to the battle. If
    // it still waited for one, the taps on HomeMenu and BattleButton would fail.
    Play(R"(run 1
            tap Tabs/UnitMenu
            wait text "All your units are in the deck"
            run 1
            tap Tabs/HomeMenu
            tap BattleButton
            wait screen BattleDeckDialog)");
}

TEST_F(CollectionTest, FiveHundredUnitsHoldOnlyTheRowsInView) {
    Enter("trained");
    Update update;
    // Each unit gets its own Seq, from 9000 to 9499, though all are of the same kind.
    for (int i = 0; i < 500; ++i) update.UnitInfo.push_back(UnitInfo{.Seq = 9000 + i, .UnitId = 101, .Group = 1});
    SessionMgr::Instance()->UpdateSession(update);

    // A drag that begins on a card scrolls the list.
    Play("tap Tabs/UnitMenu\ndrag UnitRow1/Card0/UnitDataWidget Slot0/UnitDataWidget\nrun 2");
    const UnitList& list = *Lobby::Instance()->UnitList;
    EXPECT_EQ(list.Frist(), nullptr);
    list.ScrollRect().SetNormalizedPosition(1);
    // With four cards to a row, 500 units fill rows 0 to 124, so this is the last card of the
    // list.
    Play("run 0.1\nexpect enabled UnitRow124/Card3/UnitDataWidget");
    // However long the list, cards exist for four rows at most.
    EXPECT_LE(ListCards().size(), 4 * UnitList::UNITS_PER_CELL);
}

TEST_F(CollectionTest, AProfileShowsOnlyWhatItsOwnPlayerHas) {
    Enter("trained");
    const auto& constants = DataMgr::Instance()->Constants();
    // The tag in the name has to appear as plain text and not act as markup. A RecentPps of 0.5 is
    // shown per minute, as 30.0.
    UserInfo user{.Name = "<b>Ann", .TotalWin = 77, .Level = 3, .RecentWinRate = 0.625f, .RecentPps = 0.5f};
    // Both lists are filled to exactly the counts in the constants, the least at which the recent
    // figures are shown.
    user.RecentBattleRecords.resize(constants->RecentBattleCount);
    user.RecentPuzzleRecords.resize(constants->RecentPuzzleCount);
    UserDeckInfo deck = *SessionMgr::Instance()->PlayerDeck;
    auto& dialog = Found(GuiMgr::ShowElement<UserDialog>("UserDialog", true), "the user dialog");
    dialog.Setup(UserDetailInfo{user, deck});
    Play("wait text \"Lv. 3 <b>Ann\"\nexpect text 62%\nexpect text 30.0\nexpect clean");

    // One record short in each list, and the recent figures must go while the total of 77 wins
    // stays.
    user.RecentBattleRecords.pop_back();
    user.RecentPuzzleRecords.pop_back();
    deck.UnitInfos.resize(2);
    deck.TowerInfo = nullptr;
    // The same window is set up again, so a unit, tower or figure left over from the fuller
    // profile would show here.
    dialog.Setup(UserDetailInfo{user, deck});
    Play("expect text 77\nexpect no-text 30.0\nexpect no-text Ballista\nexpect clean");
    EXPECT_EQ(dialog.GetObject().GetAllInChildren<UnitWidget>().size(), 2);
}

}  // namespace
}  // namespace Vorn
