/*
 * Builds reward widgets in a running lobby, or opens the rank and challenge windows, and checks
 * what they show for odd, missing or repeated input. The fixture supplies three steps: LogIn
 * starts a session, Make places a widget under the lobby, and Look reads back its icon and amount.
 * Widgets are often set up more than once in a test, because much of what is checked is what an
 * earlier Setup leaves behind or must not leave. Session records are changed in place, and a topic
 * is then fired or the widget set up again so that the screen takes them up.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "frame/global.h"
#include "frame/helpers.h"
#include "frame/kit/motions.h"
#include "gamedata/record_helpers.h"
#include "gamedata/rows.h"
#include "lobby/challenge/challenge_list.h"
#include "lobby/challenge/challenge_panel.h"
#include "lobby/ranks/rank_window.h"
#include "session/session_mgr.h"
#include "tests/drive/commands.h"
#include "tests/found.h"
#include "widgets/reward_widgets.h"

namespace Vorn {
namespace {

using Drive::Play;
using enum ResourceType;

// What a widget shows, as plain values that can be compared: the name of the icon's sprite, empty
// when there is none, and the amount's text.
struct Shown {
    std::string icon;
    std::string amount;  // Empty when hidden.

    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this function by its name and the namespace of Shown, and uses it to print the
// values when a comparison fails.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << "{" << shown.icon << ", " << shown.amount << "}";
}

// Both widgets as a lobby screen holds them.
class RewardSlots : public testing::Test {
protected:
    // The text in before is glued to the front of the script, so it has to end with a line break,
    // as the callers' text does.
    void LogIn(const std::string& before = "") {
        Play(driver, before + "server account veteran\nlogin\nwait gone DisplayWindow");
    }

    // Widget::Build runs inside a template that is instantiated under the lobby, so the widget
    // lives in the loaded scene. The name given to Build is also the one it is found by.
    template <class Widget>
    Object& Make(const char* name) {
        const Template cell{"Cell", [name](Layout parent) { Widget::Build(parent, name); }};
        return FindObject(cell.Instantiate(&FindObject("Lobby")), name);
    }

    static Shown Look(Object& widget) {
        const Sprite& icon = Found(FindObject(widget, "Icon").Get<Image>(), "its image").sprite;
        const Label& amount = Found(FindObject(widget, "Amount").Get<Label>(), "its label");
        return {icon ? icon->name : "", amount.GetObject().IsActive() ? amount.Text() : ""};
    }

    Drive::Driver driver{{.seed = 1}};
};

TEST_F(RewardSlots, ShowTheirOwnIconWithoutAnAmountForATypeTheyDoNotList) {
    LogIn();
    Object& slot = Make<RewardWidget>("RewardWidget");
    Object& card = Make<ResourceWidget>("ResourceWidget");
    const std::string gift = Found(LoadSprite(RewardWidget::GIFT_ICON).get(), "the gift icon").name;
    const std::string gem = Found(LoadSprite("UI/icon/ico_gem2").get(), "the gem icon").name;
    const std::string experience = Found(LoadSprite("UI/icon/ico_exp").get(), "the experience icon").name;
    // A type the slot does not list falls back to the gift icon and hides the amount; the card
    // instead shows the amount without an icon. The same two objects serve all the cases in turn,
    // so each Setup also has to replace what the one before it showed.
    const struct {
        Resource resource;
        Shown slot, card;
    } cases[]{
        {{Crown, 0, 5}, {gift, ""}, {"", "+5"}},
        {{Rainbow, 0, 3}, {gift, ""}, {"", "+3"}},
        {{Tower, 7, 1}, {gift, ""}, {"", "+1"}},
        {{Cash, 0, 25}, {gem, Helpers::AmountStr(Resource::WithAmount(Cash, 25))}, {gem, "+25"}},
        {{Exp, 0, 30}, {experience, "+30"}, {experience, "+30"}},
    };
    for (const auto& [resource, inSlot, onCard] : cases) {
        Found(slot.Get<RewardWidget>(), "the slot's widget").Setup(resource);
        Found(card.Get<ResourceWidget>(), "the card's widget").Setup(resource);
        EXPECT_EQ(Look(slot), inSlot) << static_cast<int>(resource.Type);
        EXPECT_EQ(Look(card), onCard) << static_cast<int>(resource.Type);
    }
    // A null resource brings the card to the gift icon with no amount, unlike an unlisted type.
    Found(card.Get<ResourceWidget>(), "the card's widget").Setup(nullptr);
    EXPECT_EQ(Look(card), (Shown{gift, ""}));
}

// A slot that showed a chest waiting for its slot is used again for gold: the warning must not stay behind.
TEST_F(RewardSlots, WarnOfAWaitingChestOnlyOnAChest) {
    LogIn();
    Object& slot = Make<RewardWidget>("RewardWidget");
    const int chest = DataMgr::Instance()->Constants()->FacebookRewardId;
    SessionMgr::Instance()->sessionUserInfo->TempTreasureId = chest;
    // The chest was made the session's TempTreasureId above, which is what the slot warns of.
    // Every call sets up the same slot, so chest, gold and chest again show the mark both leaving
    // and coming back.
    const auto warns = [&](const Resource& resource) {
        Found(slot.Get<RewardWidget>(), "the slot's widget").Setup(resource);
        return FindObject(slot, "Warning").IsActive();
    };
    EXPECT_TRUE(warns(Resource::WithId(Treasure, chest)));
    EXPECT_FALSE(warns(Resource::WithAmount(Money, 100)));
    EXPECT_TRUE(warns(Resource::WithId(Treasure, chest)));
    EXPECT_FALSE(warns(Resource{Unit, 1, 3}));
}

// A unit stands on the shop's card: the player's own unit of the group when there is one, the copies that the reward
// brings, and the mark of a group never had.
TEST_F(RewardSlots, ShowAUnitOnTheShopsCardWithItsCopiesAndWhetherTheGroupIsNew) {
    LogIn();
    Object& slot = Make<RewardWidget>("RewardWidget");
    const auto* session = SessionMgr::Instance();
    const Ref<UnitInfo> mine = session->UnitInfoList.at(0);
    const Ref<UnitData> mineRow = DataMgr::Instance()->GetUnitData(mine->UnitId);
    // A level 1 row whose group is missing from the player's units; its own Id is what the card
    // must show, while an owned group shows the player's unit.
    const auto unowned = FindRowIf(DataMgr::Instance()->Units(), [&](const UnitData& unit) {
        return unit.Level == 1 && !session->GetUnitInfo(unit.Group);
    });
    ASSERT_TRUE(mineRow && unowned);
    for (const auto& [group, shownId, owned] :
         {std::tuple{mineRow->Group, mine->UnitId, true}, std::tuple{unowned->Group, unowned->Id, false}}) {
        // A unit leaves the icon of what the slot showed before.
        RewardWidget& widget = Found(slot.Get<RewardWidget>(), "the slot's widget");
        // Exp gives the slot an icon to keep: the unit set up next must change the amount to +3
        // and leave this icon, which the last check of the loop compares.
        widget.Setup(Resource{Exp, 0, 30});
        const std::string icon = Look(slot).icon;
        ASSERT_FALSE(icon.empty());
        widget.Setup(Resource{Unit, group, 3});
        Play(driver, "run 0.1");
        UnitBuyWidget* card = slot.GetInChildren<UnitBuyWidget>();
        ASSERT_NE(card, nullptr) << group;
        UnitInfoWidget& unit = Found(card->GetObject().GetInChildren<UnitInfoWidget>(true), "the unit's card");
        ASSERT_TRUE(unit.UnitDataWidget().UnitData()) << group;
        EXPECT_EQ(unit.UnitDataWidget().UnitData()->Id, shownId) << group;
        EXPECT_EQ(unit.UnitInfo() == mine, owned) << group;
        EXPECT_FALSE(unit.ShowDialog) << group;
        const auto shown = [&](std::string_view name) { return FindObject(card->GetObject(), name).IsActiveInScene(); };
        EXPECT_FALSE(shown("LevelPanel")) << group;
        const Label& copies = Found(FindObject(card->GetObject(), "Quantity").Get<Label>(), "the copies' label");
        EXPECT_EQ(copies.Text(), Helpers::AmountStr(3)) << group;
        EXPECT_EQ(shown("New"), !owned) << group;
        EXPECT_EQ(shown("Burst"), !owned) << group;
        EXPECT_FALSE(shown("SoldOut")) << group;
        EXPECT_EQ(Look(slot), (Shown{icon, "+3"})) << group;
    }
    Found(slot.Get<RewardWidget>(), "the slot's widget").Setup(Resource::WithAmount(Money, 100));
    // The card is searched for with true so that it is found although it is hidden: it stays in
    // the slot and is only switched off.
    EXPECT_FALSE(Found(slot.GetInChildren<UnitBuyWidget>(true), "the card").GetObject().IsActive())
        << "used again for gold";
}

TEST_F(RewardSlots, ARankingShowsANameAsItStandsAndKeepsTheSeasonTextWithoutARecord) {
    LogIn();
    Play(driver, "tap RankButton\nrun 1");
    auto& row = *FindObject("RankCellView0").GetAllInChildren<RankWidget>().at(0);
    row.SetInfo(RankInfo{.Rank = 4, .UserDetailInfo = UserDetailInfo{.CachedUserInfo = UserInfo{}}});
    EXPECT_EQ(row.userName->Text(), "");

    auto& season = *FindObject("RankWindow").GetAllInChildren<RankSeasonPanel>().at(0);
    const std::string shown = season.seasonLeftTxt->Text();
    // Without a season record Setup has nothing to write, and the half second that follows gives a
    // running countdown the chance to overwrite the text.
    SessionMgr::Instance()->SeasonInfo = nullptr;
    season.Setup();
    Play(driver, "run 0.5");
    EXPECT_EQ(season.seasonLeftTxt->Text(), shown);
}

// A challenge lists its stages by their names as they stand, even a name that is also a term.
TEST_F(RewardSlots, AChallengeListsAStageByItsNameAsItStands) {
    LogIn("server challenge\n");
    Play(driver, "tap ChallengeButton/Button\nrun 1");
    auto& row = *FindObject("ChallengeWindow").GetAllInChildren<ChallengeWidget>().at(0);
    const std::string name = "stage_meadow_1";
    // The name must be a term whose text differs from it, or the check below could not tell a
    // translated name from an untouched one.
    ASSERT_NE(Helpers::GetStr(name, Global::STR_UI), name);
    row.Setup(StageData{.Type = StageData::StageType::Challenge, .Name = name}, nullptr);
    EXPECT_EQ(row.stageName->Text(), name);
}

TEST_F(RewardSlots, AWonMilestoneBeckonsAsAWholeAndAnEmptyMainRewardLeavesTheChest) {
    LogIn("server challenge\n");
    Play(driver, "tap ChallengeButton/Button\nrun 1");
    auto& panel = Found(FindObject("ChallengeWindow").GetInChildren<ChallengePanel>(), "the challenge panel");
    // An object without a Pulse and one whose Pulse is switched off both count as still.
    const auto beckons = [](const Object& object) {
        const Pulse* pulse = object.Get<Pulse>();
        return pulse && pulse->IsEnabled();
    };
    // The first milestone is won and not yet claimed; the others are still to be won.
    const auto& milestones = SessionMgr::Instance()->GetChallengeInfo()->SubReward;
    ASSERT_GE(panel.rewardWidgets.size(), 2U);
    ASSERT_EQ(milestones.ValueAt(0)->Status, ChallengeRewardInfo::ChallengeRewardStatus::Unlocked);
    for (size_t index = 0; index < panel.rewardWidgets.size(); ++index) {
        Object& milestone = panel.rewardWidgets[index]->GetObject();
        EXPECT_EQ(beckons(milestone), index == 0) << index;
        EXPECT_FALSE(beckons(FindObject(milestone, "RewardButton")))
            << "the milestone beckons, not its button " << index;
    }
    milestones.ValueAt(0)->Status = ChallengeRewardInfo::ChallengeRewardStatus::Opened;
    LobbyTopics::Fire(LobbyTopic::Challenge);
    EXPECT_FALSE(beckons(panel.rewardWidgets[0]->GetObject())) << "claimed";

    SessionMgr::Instance()->GetChallengeInfo()->CurRewardId = 987654;
    LobbyTopics::Fire(LobbyTopic::Challenge);
    EXPECT_TRUE(FindObject("challengeChestButton").IsActive());
}

TEST_F(RewardSlots, APrizeOrAChallengeThatIsNotThereLeavesWhatWasShown) {
    LogIn("server challenge\n");
    Play(driver, "tap ChallengeButton/Button\nrun 1");
    Object& chest = FindObject("challengeChestButton");
    ASSERT_TRUE(chest.Find("chestIcon") && chest.Find("chaestName") && chest.Get<PrizeChestButton>());
    const auto shown = [&] {
        return std::pair{Found(chest.Find("chestIcon")->Get<Image>(), "its image").sprite,
                         Found(chest.Find("chaestName")->Get<Label>(), "its label").Text()};
    };
    const auto before = shown();
    // Two missing sprites would compare as equal, so there has to be one at the start.
    ASSERT_NE(before.first, nullptr);
    chest.Get<PrizeChestButton>()->Setup(Resource::WithAmount(Money, 500), true, false);
    EXPECT_EQ(shown(), before) << "gold has no chest row to show";

    ChallengePanel& panel = *World::Get<Scenes>().FindAll<ChallengePanel>().at(0);
    const std::string wins = panel.challengeVictoryTmt->Text();
    SessionMgr::Instance()->ChallengeInfoList.clear();
    // With no challenge left the two parts differ: the wins text stays as it was, and every
    // milestone is hidden.
    panel.SetContent();
    EXPECT_EQ(panel.challengeVictoryTmt->Text(), wins);
    for (const auto& milestone : panel.rewardWidgets) EXPECT_FALSE(milestone->GetObject().IsActive());
}

}  // namespace
}  // namespace Vorn
