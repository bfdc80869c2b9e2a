/*
 * Drives a simulated player through the lobby and checks what its windows and counters show. The
 * fixture logs in once, and its tests then mix three means: scripted taps and waits, records
 * pushed straight into the session, and direct reads of lobby objects. A test that wants its
 * records shown by a fresh lobby calls Queue before ReopenLobby. Each of the fixture's tests first
 * waits until DisplayWindow is gone, so that what the login brought up is out of the way.
 */
#include <gmock/gmock.h>

#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "frame/scene_mgr.h"
#include "lobby/battle_entry/battle_panel.h"
#include "lobby/rewards/reward_spirit.h"
#include "session/session_mgr.h"
#include "tests/drive/commands.h"
#include "tests/found.h"
#include "tests/lobby/top_bar.h"

namespace Vorn {
namespace {

using DisplayType = DisplayInfo::DisplayType;
using enum ResourceType;

// A reward is cut into equal shares and the last one takes the remainder, so the shares add up to
// the amount. Cash 25 gives 10, 10 and 5. Cash 2500 would need 250 tokens of 10, more than the 200
// allowed, so it becomes 199 shares of 12 (2388) and a last one of 112. The cap differs by type:
// RedEnergy stops at 100. A chest with amount 0 still gets one token.
TEST(RewardTokens, CarryTheWholeAmountInAtMostTheirNumber) {
    const struct {
        Resource reward;
        size_t count;
        int first, last;
    } cases[]{
        {{Cash, 0, 9}, 1, 9, 9},          {{Cash, 0, 25}, 3, 10, 5},       {{Cash, 0, 2500}, 200, 12, 112},
        {{Money, 0, 4000}, 200, 20, 20},  {{Money, 0, 4020}, 200, 20, 40}, {{Key, 0, 450}, 200, 2, 52},
        {{RedEnergy, 0, 101}, 100, 1, 2}, {{Treasure, 101, 0}, 1, 1, 1},
    };
    for (const auto& [reward, count, first, last] : cases) {
        const auto shares = RewardSpirit::SharesOf(reward);
        ASSERT_EQ(shares.size(), count) << reward.Amount;
        EXPECT_EQ(std::pair(shares.front(), shares.back()), std::pair(first, last)) << reward.Amount;
    }
    EXPECT_THAT(RewardSpirit::SharesOf({Cash, 0, -5}), testing::IsEmpty());
}

struct HubTest : testing::Test {
    HubTest() { Play("server account veteran\nlogin Robin"); }

    void Play(const std::string& script) { Drive::Play(driver, script); }

    static void Queue(DisplayType type, List<Ref<Resource>> rewards = {}) {
        SessionMgr::Instance()->DisplayInfoList.push_back(
            DisplayInfo{type, RewardInfo{RewardType::Default, std::move(rewards)}});
    }

    // Loading the scene anew makes the lobby take up the queued records; the wait holds until the
    // scene manager reports the load as done.
    void ReopenLobby() {
        driver.Run(1);
        SceneMgr::Instance()->ChangeScene("Lobby");
        driver.WaitUntil("the lobby", [] { return SceneMgr::Instance()->IsLoaded(); });
    }

    Drive::Driver driver{{.seed = 1}};
};

TEST_F(HubTest, RecordsShowInTheServersOrderAndEveryCounterEndsAtThePlayersRecord) {
    Play("wait gone DisplayWindow");
    Queue(DisplayType::BattleReward, {Resource{Money, 0, 150}, Resource{Key, 0, 7}, Resource{RedEnergy, 0, 3}});
    // The script below waits for no window for this record; it must not hold up the ones behind
    // it.
    Queue(DisplayType::Invalid);
    Queue(DisplayType::LevelUp, {Resource{Cash, 0, 25}});
    Queue(DisplayType::Promotion);
    ReopenLobby();
    EXPECT_EQ(Shortfall(Money), 150);

    Play("wait screen RewardWindow");
    // This record arrives while the first one is on screen, so it has to wait its turn behind the
    // level-up and the promotion, and RewardWindow opens a second time for it.
    Queue(DisplayType::BattleReward, {Resource{Money, 0, 40}});
    Play("wait screen LevelUpWindow\nexpect gone RewardWindow\nexpect clean");
    EXPECT_EQ(Shortfall(Money), 40) << "the record that joined later has been cut, once";
    Play(
        "wait screen PromotionWindow\nexpect gone LevelUpWindow\nexpect clean\nwait screen RewardWindow\nwait gone "
        "DisplayWindow");
    for (const auto& counter : Lobby::Instance()->TopWidget->counters) EXPECT_EQ(Shortfall(counter.type), 0);
}

// The texts of a window now on screen.
std::vector<std::string> TextsOf(std::string_view screen) {
    std::vector<std::string> texts;
    for (const Label* label : Found(GuiMgr::GetElement(screen), screen).GetObject().GetAllInChildren<Label>()) {
        texts.push_back(label->Text());
    }
    return texts;
}

TEST_F(HubTest, ACelebrationShowsItsOwnRecordAndNothingOfTheLaterPlayer) {
    Play("wait gone DisplayWindow");
    Queue(DisplayType::LevelUp, {Resource{Cash, 0, 25}});
    Queue(DisplayType::LevelUp, {Resource{Cash, 0, 38}});
    Queue(DisplayType::Promotion);
    ReopenLobby();
    const std::string level = std::to_string(SessionMgr::Instance()->sessionUserInfo->Level);
    const std::string league = Helpers::GetStr(SessionMgr::Instance()->GetUserLeagueData()->Name, "UI/");
    // IsShown is asked first, so the texts are read only from a window that is up.
    const auto shows = [](std::string_view screen, std::string_view text) {
        return GuiMgr::IsShown(screen) && std::ranges::any_of(TextsOf(screen), [&](const std::string& shown) {
                   return shown.find(text) != std::string::npos;
               });
    };

    for (const char* amount : {"25", "38"}) {
        driver.WaitUntil(amount, [&] { return shows("LevelUpWindow", amount); });
        // Contains compares whole labels, so a level of 2 would not be mistaken for the 2 in 25.
        EXPECT_THAT(TextsOf("LevelUpWindow"), testing::Not(testing::Contains(level))) << amount;
    }
    Play("wait screen PromotionWindow");
    EXPECT_THAT(TextsOf("PromotionWindow"), testing::Not(testing::Contains(league)));
}

TEST_F(HubTest, EachEnergyHasItsOwnPlaceToFlyToBeforeItsCounterWasEverShown) {
    Play("wait gone DisplayWindow");
    const auto target = [] {
        return Found(Lobby::Instance()->TopWidget->GetEnergyIcon(EnergyType::Purple), "the purple energy's icon")
            .WorldRect()
            .Center();
    };
    const Vec2 hidden = target();
    Play("tap Tabs/TowerMenu\nrun 1");
    EXPECT_EQ(hidden, target());
}

TEST_F(HubTest, ARefusedTutorialGivesThePlayerTheLobbyBack) {
    Play("wait gone DisplayWindow");
    SessionMgr::Instance()->sessionUserInfo->TutorialStageId = 999999;
    // After the popup is confirmed the deck must still be there and take Escape; the second Escape
    // reaches the lobby itself, which answers with QuitDialog.
    Play(R"(
        tap BattleButton
        tap StartButton
        wait screen UI/OkPopup
        tap okButton
        wait gone SearchWindow
        expect screen BattleDeckDialog
        key Escape
        wait gone BattleDeckDialog
        key Escape
        expect screen QuitDialog)");
}

TEST_F(HubTest, ACancelledSearchReturnsToTheDeckOnlyWhenItWasNotBlitz) {
    Play("wait gone DisplayWindow");
    for (const auto& [button, deckStays] : {std::pair{"StartButton", true}, {"BlitzButton", false}}) {
        Play(std::string{"tap BattleButton\nwait screen BattleDeckDialog\ntap "} + button +
             "\nwait screen SearchWindow\ntap cancelButton\nwait gone SearchWindow\nrun 1");
        EXPECT_EQ(GuiMgr::IsShown("BattleDeckDialog"), deckStays) << button;
        // Only the normal search leaves the deck open, and it has to be closed before the next
        // round taps BattleButton.
        if (deckStays) Play("key Escape\nwait gone BattleDeckDialog");
    }
}

TEST_F(HubTest, AGuideKeepsTheSizeItWasSetUpWithWhateverItPointsAt) {
    Play("wait gone DisplayWindow");
    BattlePanel& panel = *Lobby::Instance()->BattlePanel;
    panel.Guide();
    driver.Run(1);
    const auto guides = panel.GetObject().GetAllInChildren<ArrowGuide>();
    ASSERT_EQ(guides.size(), 1u);
    const Vec2 button = panel.battleButton->GetObject().Size();
    // The test needs a button that exceeds the guide in at least one direction, so that a guide
    // resized to its target would fail the checks below.
    ASSERT_TRUE(button.x > 220 || button.y > 150) << "the battle button is larger than the hole";
    EXPECT_EQ(guides.front()->GetObject().Size(), Vec2(220, 150));
    EXPECT_EQ(FindObject(guides.front()->GetObject(), "Target").Size(), Vec2(220, 150)) << "the frame is the hole's";
    EXPECT_EQ(guides.front()->GetObject().WorldRect().Center(), panel.battleButton->GetObject().WorldRect().Center());
}

TEST_F(HubTest, TheLobbyAsksForAMissingNameUnderItsOwnRules) {
    Play("wait gone DisplayWindow");
    // Set before the reload, because it is the lobby's start that brings up the name popup.
    SessionMgr::Instance()->sessionUserInfo->SendNameReq = true;
    ReopenLobby();
    Play(R"(
        wait screen UI/InputPopup
        type "   "
        expect disabled okButton
        type "<b>"
        expect disabled okButton
        expect screen UI/TextNotification
        key Backspace
        key Backspace
        key Backspace
        type "O'Brien of the north"
        tap okButton
        wait gone UI/InputPopup)");
    // The result is 12 characters long, counting the apostrophe and both spaces.
    EXPECT_EQ(SessionMgr::Instance()->sessionUserInfo->Name, "O'Brien of t") << "an apostrophe passes, the rest is cut";
}

TEST_F(HubTest, ABattleCoolDownCountsDownOnTheButtonAndThenLetsThePlayerIn) {
    Play("wait gone DisplayWindow");
    SessionMgr::Instance()->sessionUserInfo->BattleCoolTime = 65;
    LobbyTopics::Fire(LobbyTopic::User);
    const auto coolTime = [] { return Lobby::Instance()->BattlePanel->battleButton->coolTimeTxt; };
    Play("run 0.5\nexpect disabled BattleButton");
    const std::string before = coolTime()->Text();
    Play("run 2\nexpect disabled BattleButton");
    EXPECT_NE(coolTime()->Text(), before) << "the label counts down";
    // The runs of 0.5, 2 and 63 seconds make 65.5, just past the 65 set above.
    Play("run 63\nexpect enabled BattleButton\ntap BattleButton\nwait screen BattleDeckDialog");
    EXPECT_FALSE(coolTime()->GetObject().IsActive());
}

TEST_F(HubTest, AShortfallOfGoldIsOfferedForGemsWhenThereAreEnoughOfThose) {
    Play("wait gone DisplayWindow");
    const int held = *SessionMgr::Instance()->GetHeldAmount(Money);
    int paid = 0;
    const Callback<> pay{Lobby::Instance(), [&] { ++paid; }};

    // One gold short, which the player's gems cover: the tap runs the callback once. The second
    // popup lacks 100,000,000, so the same tap leads to GemPopup and paid stays at 1.
    Lobby::ShowGoldPopup(Resource{Money, 0, held + 1}, pay);
    Play("expect clean\ntap okButton");
    EXPECT_EQ(paid, 1);
    Lobby::ShowGoldPopup(Resource{Money, 0, held + 100'000'000}, pay);
    Play("tap okButton\nwait screen UI/GemPopup\nexpect clean\nkey Escape\nwait gone UI/GemPopup");
    EXPECT_EQ(paid, 1);
}

}  // namespace
}  // namespace Vorn
