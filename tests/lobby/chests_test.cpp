/*
 * Checks the lobby's chest slots and its two progress chests, mostly while a reward's token is in
 * flight. The session holds the new count or chest before the token lands, so the panels first
 * hide the change with a Cut call and give it back with Add calls. Many tests put records straight
 * into SessionMgr and fire a lobby topic, which makes the panels show them. Scripts played by the
 * Driver do the logins and taps.
 */
#include <gmock/gmock.h>

#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "lobby/chests/progress_chests.h"
#include "lobby/chests/slot_windows.h"
#include "lobby/chests/treasure_slot_panel.h"
#include "session/session_mgr.h"
#include "tests/drive/commands.h"
#include "tests/found.h"

namespace Vorn {
namespace {

using Status = TreasureInfo::TreasureStatus;
using testing::ElementsAre;

// The test library builds a new fixture for each test, so each one starts with a fresh Driver.
struct ChestsTest : testing::Test {
    void Play(const std::string& script) { Drive::Play(driver, script); }
    static Object& Find(std::string_view name) { return FindObject(name); }
    // A chest of a slot, changed last at that tick.
    static Ref<TreasureInfo> Chest(Status status, int64_t ticks) {
        return TreasureInfo{.TreasureId = 101, .Status = status, .UpdateDt = DateTime{ticks}};
    }

    Drive::Driver driver{{.seed = 1}};
};

TEST_F(ChestsTest, ASlotBoughtForAWaitingChestFadesOutShowingWhatWasBought) {
    Play(
        "server account veteran\nserver chest 103\nserver chest 103\nserver chest 102\nlogin\nwait screen "
        "SlotChestDialog\nrun 1");
    const Screen& screen = Found(GuiMgr::GetElement("SlotChestDialog"), "the slot chest dialog");
    auto& dialog = Found(screen.GetObject().Get<SlotChestDialog>(), "its dialog");
    // Copied before the purchase, to be compared with what the button says afterwards.
    const std::string price = dialog.purchaseButton->label->Text();
    Object& picture = FindObject(dialog.temporarySlotWidget->GetObject(), "UnlockedState");
    ASSERT_TRUE(picture.IsActive());

    Play("tap purchaseButton");
    driver.WaitUntil("the slot", [] { return SessionMgr::Instance()->sessionUserInfo->TempTreasureId == 0; });
    // The purchase has already cleared TempTreasureId. One more step gives the dialog the chance
    // to redraw itself from the changed session, which would show here as another price or a
    // hidden picture.
    driver.Step();
    EXPECT_EQ(dialog.purchaseButton->label->Text(), price);
    EXPECT_TRUE(picture.IsActive());
}

TEST_F(ChestsTest, AChestTokenFliesToTheSlotChangedLastEmptyOrNot) {
    Play("server account veteran\nlogin\nwait gone DisplayWindow");
    const struct {
        List<Ref<TreasureInfo>> chests;
        int last;
    } cases[]{
        {{Chest(Status::Locked, 1), Chest(Status::Empty, 2)}, 1},
        {{Chest(Status::Locked, 2), Chest(Status::Unlocked, 2), Chest(Status::Empty, 1)}, 1},
        {{Chest(Status::Empty, 3), Chest(Status::Locked, 2)}, 0},
        {{}, -1},
    };
    // The highest tick wins, whether or not the slot is empty: ticks 1 and 2 give slot 1, and 3
    // and 2 give slot 0. With ticks 2, 2 and 1 the tie goes to the later slot, 1. With no chests
    // at all the answer is -1.
    for (const auto& [chests, last] : cases) {
        SessionMgr::Instance()->TreasureInfoList = chests;
        EXPECT_EQ(Lobby::Instance()->TreasureSlotPanel->GetLastUpdatedSlotIdx(), last) << chests.size();
    }
}

// A slot emptied for a chest in flight shows its chest again on the landing, though another slot changed meanwhile.
TEST_F(ChestsTest, ASlotEmptiedForAFlyingChestShowsItAgainThoughAnotherChangedMeanwhile) {
    Play("server account veteran\nlogin\nwait gone DisplayWindow\nrun 1");
    TreasureSlotPanel& panel = *Lobby::Instance()->TreasureSlotPanel;
    // The state line of the first two slots.
    const auto shown = [&] {
        std::vector<std::string> looks;
        for (const char* slot : {"Slot0", "Slot1"})
            looks.push_back(
                Found(FindObject(FindObject(panel.GetObject(), slot), "State").Get<Label>(), "the state").Text());
        return looks;
    };
    List<Ref<TreasureInfo>>& chests = SessionMgr::Instance()->TreasureInfoList;
    chests = {Chest(Status::Locked, 2), Chest(Status::Locked, 1)};
    LobbyTopics::Fire(LobbyTopic::Treasure);
    // Slot 0 has the later tick, 2 against 1, so it is the one shown as empty, though its chest is
    // in the session already.
    panel.Cut();
    ASSERT_THAT(shown(), ElementsAre(Helpers::GetStr("LBL_SlotEmpty"), Helpers::GetStr("LBL_SlotLocked")));

    chests[1] = Chest(Status::Unlocked, 3);
    LobbyTopics::Fire(LobbyTopic::Treasure);
    // Slot 1 now has the latest tick, 3. A panel that looked up the last changed slot again would
    // pick the wrong one here, so it has to remember which slot it emptied.
    panel.Add();
    EXPECT_THAT(shown(), ElementsAre(Helpers::GetStr("LBL_SlotLocked"), Helpers::GetStr("LBL_SlotUnlocked")));
}

TEST_F(ChestsTest, TheTreasureButtonCountsNoChestsAsNought) {
    Play("server account veteran\nlogin\nwait gone DisplayWindow\nrun 1");
    ASSERT_EQ(SessionMgr::Instance()->GetTreasureCount(), 0);
    const BadgeWidget& badge = *Found(Find("TreasurePanel").Get<TreasurePanel>(), "the treasure panel").badge;
    // At nought the badge stays in view with its figure and is not hidden.
    EXPECT_TRUE(badge.GetObject().IsActiveInScene());
    EXPECT_EQ(badge.countTmt->Text(), "0");
}

TEST_F(ChestsTest, TheChestWindowsBadgeCountsDownToNought) {
    Play(
        "server account veteran\nserver grant Crown 50\nlogin\nwait gone DisplayWindow\ntap CrownButton\nwait "
        "screen ChestWindow\nrun 1");
    const BadgeWidget& badge = Found(Find("ChestWindow").GetInChildren<BadgeWidget>(true), "the badge");
    // The bound of 40 taps ends the loop if the badge never reaches nought, and the expectation
    // below then fails.
    for (int taps = 0; badge.countTmt->Text() != "0" && taps < 40; ++taps) Play("tap 270 480\nrun 2.5");
    EXPECT_EQ(badge.countTmt->Text(), "0");
    EXPECT_TRUE(badge.GetObject().IsActiveInScene()) << "shown with the last reward out";
    Play("open-chest");
}

TEST_F(ChestsTest, AFilledProgressChestLooksReadyFromItsFirstLandingToken) {
    Play("server account veteran\nserver grant Crown 50\nlogin\nwait gone DisplayWindow\nrun 1");
    ChestPanel& panel = *Lobby::Instance()->ChestPanel;
    const auto ready = [&](const ChestPanel::Chest& chest) { return chest.button->readyGlow->IsActive(); };
    // Fifty crowns fill the crown chest while the rainbow chest stays unfilled. The loop below
    // relies on this difference.
    ASSERT_TRUE(panel.crown.button->IsCompleted());
    ASSERT_FALSE(panel.rainbow.button->IsCompleted());

    for (const ResourceType type : {ResourceType::Crown, ResourceType::Rainbow}) {
        const ChestPanel::Chest& chest = type == ResourceType::Crown ? panel.crown : panel.rainbow;
        // With all five tokens held back even the full crown chest does not glow. The first token
        // to land is enough to light it, and the other four change nothing. The rainbow chest goes
        // through the same steps and stays dark.
        panel.CutReward(type, 5);
        EXPECT_FALSE(ready(chest));
        panel.AddReward(type, 1);
        EXPECT_EQ(ready(chest), type == ResourceType::Crown);
        panel.AddReward(type, 4);
        EXPECT_EQ(ready(chest), type == ResourceType::Crown);
    }

    Play("tap CrownButton\nopen-chest\nrun 1");
    const Ref<ChestInfo>& crown = SessionMgr::Instance()->CrownInfo;
    ASSERT_EQ(crown->Status, ChestInfo::ChestStatus::Waiting);
    const std::string shown = panel.crown.button->cooltimeTxt->Text();
    EXPECT_THAT(shown, testing::Not(testing::HasSubstr("<sprite")));
    // The text may have been written just before the record's time moved on, so one second more is
    // accepted too.
    EXPECT_THAT(shown, testing::AnyOf(Helpers::GetTimeString(crown->UnLockLeft),
                                      Helpers::GetTimeString(crown->UnLockLeft + 1)));
}

// Both rewards are in the chest's count already: the bar holds back both while their tokens fly, though the chest is
// shown again meanwhile, and ends at the count, not above it.
TEST_F(ChestsTest, TwoRewardsInFlightHoldBackTogetherThroughARefreshAndEndTheBarAtTheChestsCount) {
    Play("server account veteran\nserver grant Crown 6\nlogin\nwait gone DisplayWindow\nrun 1");
    ChestPanel& panel = *Lobby::Instance()->ChestPanel;
    const ProgressChestButton& button = *panel.crown.button;
    const float taken = static_cast<float>(SessionMgr::Instance()->CrownInfo->TakenAmount);
    // Five are held back below, so the count has to be at least that for the bar to stay at nought
    // or above.
    ASSERT_GE(taken, 5);
    panel.CutCrown(3);
    LobbyTopics::Fire(LobbyTopic::Crown);
    panel.CutCrown(2);
    LobbyTopics::Fire(LobbyTopic::Crown);
    // With a count of 6 the bar stands at 1 here. If the second cut or a refresh forgot the first
    // cut, it would stand at 4.
    EXPECT_EQ(button.progressBar->Value(), taken - 5);
    for (int token = 0; token < 5; ++token) panel.AddCrown(1);
    // Five tokens of 1 give back the 3 and the 2, so from 1 the bar returns to 6.
    EXPECT_EQ(button.progressBar->Value(), taken);
}

TEST_F(ChestsTest, AProgressChestWithoutARecordOrInAStateItDoesNotKnowStaysAsItWas) {
    Play("server account veteran\nlogin\nwait gone DisplayWindow\nrun 1");
    ProgressChestButton& button = *Lobby::Instance()->ChestPanel->crown.button;
    const auto shown = [&] { return std::pair{button.progressBar->Value(), button.progressBar->Max()}; };
    const auto before = shown();
    // The bar must have been set by a real record first, or finding it unchanged would prove
    // nothing.
    ASSERT_GT(before.second, 0);
    ChestInfo unknown = *SessionMgr::Instance()->CrownInfo;
    unknown.Status = ChestInfo::ChestStatus{4};
    // One more than the bar shows, so a bar redrawn from this record would differ from the one
    // before.
    unknown.TakenAmount += 1;
    // In turn: no record, a record with another TreasureId, and one with a status outside those
    // the button handles. SetContent must leave the bar alone for each.
    for (Ref<ChestInfo> record : {Ref<ChestInfo>{}, Ref{ChestInfo{.TreasureId = 999}}, Ref{unknown}}) {
        SessionMgr::Instance()->CrownInfo = record;
        button.SetContent();
        EXPECT_EQ(shown(), before) << static_cast<int>(record->Status);
    }

    // A chest that cools down goes on counting down in a state that it does not know.
    ChestInfo cooling = unknown;
    cooling.Status = ChestInfo::ChestStatus::Waiting;
    cooling.UnLockLeft = 600.25;
    // The known state Waiting comes first, so that the countdown is running when the status
    // changes.
    SessionMgr::Instance()->CrownInfo = cooling;
    button.SetContent();
    // Changes the status inside the record the session already holds, so its remaining time is
    // kept and goes on falling.
    SessionMgr::Instance()->CrownInfo->Status = unknown.Status;
    button.SetContent();
    Play("run 2");
    EXPECT_TRUE(button.cooltimeTxt->GetObject().IsActive());
    // Compared with the time left after the two seconds, so a label that had stopped would not
    // match.
    EXPECT_EQ(button.cooltimeTxt->Text(), Helpers::GetTimeString(SessionMgr::Instance()->CrownInfo->UnLockLeft));
}

}  // namespace
}  // namespace Vorn
