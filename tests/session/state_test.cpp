/*
 * Drives a logged-in session through server updates, lapses of time and deck edits, then checks
 * its data, its panels, its file and the requests it sent. Updates mostly go straight into
 * UpdateSession, without a reply from the server. Deck edits show at once in the session, while
 * the server hears of them later, for example through UpdateUserDeck; Drain must run before the
 * outcome can be checked. TakeNames and TakeRequests empty what they return, so each check covers
 * only the requests since the one before.
 */
#include "session/price_helpers.h"
#include "tests/session/fixture.h"

namespace Vorn {
namespace {

using Slot = TreasureInfo::TreasureStatus;

// Stands in for a lobby panel. It counts its refreshes and notes whether the shop data was already
// there at the latest one, which shows if the merge was done before panels were told.
struct Panel : Lifetime, IRefreshable {
    explicit Panel(std::initializer_list<LobbyTopic> topics) {
        for (const LobbyTopic topic : topics) LobbyTopics::Register(topic, this);
    }
    void OnRefresh() override {
        ++refreshes;
        sawShop = SessionMgr::Instance()->ShopBuyInfo != nullptr;
    }

    int refreshes = 0;
    bool sawShop = false;
};

struct StateTest : SessionTest {
    void SetUp() override { LogIn(); }

    // Lets time go by with the device suspended rather than frame by frame, then lets the requests
    // this causes be answered.
    void Pass(double seconds) {
        World::Get<Device>().Suspend(seconds);
        Drain();
    }
};

TEST_F(StateTest, MergesByKeyAndRefreshesEachPanelOnceAfterwards) {
    // The panel declared next is gone before the update, so a registration that outlived its panel
    // would be called here.
    Panel both{LobbyTopic::Unit, LobbyTopic::Shop}, untouched{LobbyTopic::Tower};
    { const Panel gone{LobbyTopic::Unit}; }
    // Seq 2 comes twice and the later entry wins, leaving an Amount of 8. The null entry is
    // skipped, and Seq 7 is new, which brings the list to seven.
    const Update update{.UnitInfo = {UnitInfo{.Seq = 2, .Amount = 1}, nullptr,
                                     UnitInfo{.Seq = 7, .UnitId = 70, .Group = 700}, UnitInfo{.Seq = 2, .Amount = 8}},
                        .TowerInfo = EMPTY_LIST,
                        .ShopBuyInfo = ShopBuyInfo{},
                        .LegendaryTreasures = {ShopTreasureInfo{.Seq = 1}, ShopTreasureInfo{.Seq = 2}}};
    Session().UpdateSession(update);
    ASSERT_EQ(Session().UnitInfoList.size(), 7);
    EXPECT_EQ(Session().UnitInfoList[1]->Amount, 8);
    EXPECT_EQ(Session().LegendaryTreasureInfo->Seq, 1);
    EXPECT_EQ(Session().GetNewUnitCount(), 1);
    EXPECT_TRUE(both.sawShop);
    EXPECT_EQ(untouched.refreshes, 0);

    // In the Loading scene the same update refreshes nothing. The count of 1 therefore also shows
    // that the first update, which touched both topics of this panel, refreshed it once and not
    // once for each topic.
    World::Get<Scenes>().Load("Loading");
    driver.Step();
    Session().UpdateSession(update);
    EXPECT_EQ(both.refreshes, 1);
}

TEST_F(StateTest, TimersRunOutAlsoWhileSuspended) {
    using Booster = BoosterInfo::BoosterStatus;
    // The timers hold 50 seconds at most and 120 will pass. Entries that are Locked or Unbuyable
    // must keep their 50, since their time does not run.
    Session().UpdateSession(Update{
        .TreasureInfo = {TreasureInfo{.Seq = 1, .UnLockLeft = 50, .Status = Slot::Unlocking},
                         TreasureInfo{.Seq = 2, .Status = Slot::Unlocking},
                         TreasureInfo{.Seq = 3, .UnLockLeft = 50, .Status = Slot::Locked}},
        .ShopBuyInfo = ShopBuyInfo{.LeftTime = 50},
        .SeasonDescInfo = SeasonDescInfo{.LeftTime = 50},
        .CrownInfo = ChestInfo{.UnLockLeft = 50, .Status = ChestInfo::ChestStatus::Waiting},
        .UnitPackTreasures = {ShopTreasureInfo{.Seq = 1, .LeftTime = 50}, ShopTreasureInfo{.Seq = 2, .LeftTime = 50}},
        .BoosterInfo = {BoosterInfo{1, Booster::Bought, 50}, BoosterInfo{2, Booster::Unbuyable, 50}}});
    Panel treasure{LobbyTopic::Treasure}, shop{LobbyTopic::Shop};
    Pass(60);
    // The timers have already run out by now, so this second lapse must not ask for the shop
    // again: a single ShopRenewReq is expected for both.
    Pass(60);
    EXPECT_EQ(treasure.refreshes, 2);
    EXPECT_EQ(shop.refreshes, 1);
    EXPECT_EQ(Session().GetTreasureUnlockedCount(), 2);
    EXPECT_EQ(Session().TreasureInfoList[2]->UnLockLeft, 50);
    EXPECT_EQ(Session().CrownInfo->Status, ChestInfo::ChestStatus::Processing);
    EXPECT_EQ(Session().GetBoosterInfo(1)->Status, Booster::Buyable);
    EXPECT_EQ(Session().GetBoosterInfo(2)->LeftTime, 50);
    EXPECT_THAT(server.TakeNames(), ElementsAre("SessionUpdateReq", "ShopRenewReq"));

    Session().UpdateSession(
        Update{.ShopBuyInfo = ShopBuyInfo{.LeftTime = 50}, .SeasonDescInfo = SeasonDescInfo{.LeftTime = 50}});
    // Once the session is invalidated, timers that run out during the lapse send no request.
    Session().Invalidate();
    Pass(60);
    EXPECT_THAT(server.TakeNames(), IsEmpty());
}

TEST_F(StateTest, RemindsWhilePausedIfAllowedAndCatchesUpOnResume) {
    DataMgr::Instance()->SessionGameData(
        GameData{.UnitData = DataMgr::Instance()->Units(), .TreasureData = {TreasureData{.Id = 1}}});
    // The reminder for 60.9 seconds is cut to 60. The second treasure refers to 99, which the
    // table just set does not have, so its 70 seconds give no reminder.
    Session().UpdateSession(Update{.TreasureInfo = {TreasureInfo{1, 0, 1, 60.9, Slot::Unlocking},
                                                    TreasureInfo{2, 0, 99, 70, Slot::Unlocking},
                                                    TreasureInfo{3, 0, 1, 0, Slot::Unlocked}}});
    // This edit is never handed over by UpdateUserDeck, yet the server must have it by the end of
    // the resume, ahead of the session update.
    Session().ChangeTower(2);
    Play("pause");
    EXPECT_THAT(Platform().reminders, ElementsAre(60, 180));
    Play("resume\nrun 0.3");
    EXPECT_THAT(Platform().reminders, IsEmpty());
    const auto requests = server.TakeRequests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].Request.As<DeckChangeReq>()->Tower, 2);
    EXPECT_EQ(requests[1].Request.As<SessionUpdateReq>()->BattleSessionTime, 42);

    Session().SetNotificationAllowed(false);
    // The restart lies between the setting and the pause, so the player's choice has to outlast
    // the run to keep the list empty.
    Play("restart\nlogin");
    Session().UpdateSession(Update{.ShopBuyInfo = ShopBuyInfo{.LeftTime = 50}});
    Play("pause");
    EXPECT_THAT(Platform().reminders, IsEmpty());
}

TEST_F(StateTest, SendsAnEditedDeckWithItsPresetsAndCallsEveryoneBack) {
    int callbacks = 0;
    // With nothing edited there is nothing to send, so the callback runs before the call returns.
    Session().UpdateUserDeck({this, [&] { ++callbacks; }});
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(server.TakeNames(), IsEmpty());

    // The preset is changed first so that unit 6 lands in preset 1 and preset 0 keeps its units.
    // The tower is not tied to a preset: preset 2, which was never selected, gets it as well.
    Session().ChangePreset(1);
    Session().ChangeUnit(0, 6);
    Session().ChangeTower(2);
    // The edits outlast both a deck from the server and the end of the run.
    Session().UpdateSession(Update{.UserDeckInfo = Session().PlayerDeck});
    EXPECT_TRUE(SessionFile::Load().presetChanged && Session().IsUnitInUse(6));
    Session().UpdateUserDeck({this, [&] { ++callbacks; }});
    // Asked again before the first answer is in. Both callbacks must still run, which with the one
    // above makes three.
    Session().UpdateUserDeck({this, [&] { ++callbacks; }});
    Drain();
    EXPECT_EQ(callbacks, 3);
    const auto storage = server.TakeRequests().at(0).Request.As<DeckChangeReq>()->Storage;
    EXPECT_EQ(storage->PresetIndex, 1);
    EXPECT_THAT(storage->Presets.at(0)->UnitSeqs, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(storage->Presets.at(1)->UnitSeqs, ElementsAre(6, 2, 3, 4, 5));
    EXPECT_EQ(storage->Presets.at(2)->TowerSeq, 2);
    EXPECT_EQ(Session().PlayerDeck->UnitInfos.at(0)->Seq, 6);
    EXPECT_FALSE(SessionFile::Load().presetChanged);
}

TEST_F(StateTest, AUnitDroppedOnASlotWithoutOneTradesPlacesAndIsNeverInTwo) {
    // A slot whose unit is null shows up as Seq 0 in the deck.
    UserDeckInfo holed = *Session().PlayerDeck;
    holed.UnitInfos.at(2) = nullptr;
    Session().UpdateSession(Update{.UserDeckInfo = holed});
    ASSERT_THAT(Session().UserDeck().unitDeckSeqs, ElementsAre(1, 2, 0, 4, 5));

    // The arguments are a slot and the Seq of a unit. Unit 1 moves from slot 0 to the empty slot 2
    // and leaves the 0 behind; the next call moves it on to slot 3, and unit 4 comes back to slot
    // 2.
    Session().SwapUnit(2, 1);
    EXPECT_THAT(Session().UserDeck().unitDeckSeqs, ElementsAre(0, 2, 1, 4, 5));
    Session().SwapUnit(3, 1);
    EXPECT_THAT(Session().UserDeck().unitDeckSeqs, ElementsAre(0, 2, 4, 1, 5));
    EXPECT_EQ(SessionFile::Load().presets.at(0)->unitDeckSeqs, Session().UserDeck().unitDeckSeqs);
    // There is no slot 9, so this call changes nothing.
    Session().SwapUnit(9, 1);
    Session().SwapUnit(0, 6);
    EXPECT_THAT(Session().UserDeck().unitDeckSeqs, ElementsAre(6, 2, 4, 1, 5)) << "a unit from the list takes the slot";
}

TEST_F(StateTest, GoesBackToTheServersDeckWhenAChangeFails) {
    // Covers both ways a change can fail: a reply with a failed result and a refusal by code. With
    // no failure callback given, the ordinary one runs in either case, so whoever waits for it is
    // not left hanging.
    for (const auto& script : {Fail(), Refuse(Code::InvalidData)}) {
        server.On<DeckChangeReq>(script);
        bool done = false;
        Session().ChangeUnit(0, 6);
        Session().UpdateUserDeck({this, [&] { done = true; }});
        Drain();
        EXPECT_TRUE(done);
        EXPECT_THAT(Session().UserDeck().unitDeckSeqs, ElementsAre(1, 2, 3, 4, 5));
    }
}

TEST_F(StateTest, ADeckChangeThatFailsSilentlyTellsWhoAskedToKnow) {
    server.On<DeckChangeReq>(Fail());
    std::vector<std::string> calls;
    Session().ChangeUnit(0, 6);
    // With a second callback given, a failure runs that one in place of the first, not in addition
    // to it.
    Session().UpdateUserDeck({this, [&] { calls.emplace_back("done"); }},
                             {this, [&] { calls.emplace_back("failed"); }});
    Drain();
    EXPECT_THAT(calls, ElementsAre("failed"));
}

TEST_F(StateTest, MendsAStorageThatCannotBeUsed) {
    // The account has no unit 9, so the second preset is unusable. It and the null one are both
    // replaced by the current deck, while the first is kept and its ids are looked up from its
    // Seqs.
    const UserDeckPreset good{2, {6, 5, 4, 3, 2}}, sold{1, {9, 2, 3, 4, 5}};
    // A deck of one unit is not taken over, so units 1 to 5 stay. PresetIndex 3 is out of range
    // and becomes 0.
    Session().SetUserDeck(
        UserDeckInfo{.UnitInfos = {UnitInfo{.Seq = 6}}},
        UserStorageInfo{.Units = {100, 600}, .PresetIndex = 3, .Presets = {good, sold, nullptr, good}});
    EXPECT_EQ(Session().PresetIndex(), 0);
    EXPECT_THAT(Session().UserDeck().unitDeckSeqs, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(Session().Presets()[0]->unitDeckIds, ElementsAre(60, 50, 40, 30, 20));
    EXPECT_EQ(Session().Presets()[1], Session().UserDeck());
    EXPECT_EQ(Session().Presets()[2], Session().UserDeck());
    EXPECT_THAT(Session().UserSession().UserStorage().Units, ElementsAre(600));
}

TEST_F(StateTest, DeveloperNotificationsWaitForOneAnother) {
    Session().SendDevRefreshReq();
    Session().SendDevRefreshReq();
    int most = 0;
    std::vector<const Screen*> shown;
    for (int frame = 0; frame < 240; ++frame) {
        driver.Step();
        int visible = 0;
        for (const Screen* screen : World::Get<Screens>().Displayed()) {
            if (screen->Name() != "DevNotification" || !screen->IsVisible()) continue;
            ++visible;
            // A screen is noted only when it differs from the last one noted, so a notification
            // that stays up for many frames counts once.
            if (shown.empty() || shown.back() != screen) shown.push_back(screen);
        }
        most = std::max(most, visible);
    }
    EXPECT_EQ(most, 1);
    EXPECT_EQ(shown.size(), 2U);
}

TEST_F(StateTest, PricesRoundUpAndSurviveEmptyTables) {
    Session().UpdateSession(Update{.UserInfo = UserInfo{.Money = 100, .LeagueId = 1}});
    const Resource price{ResourceType::Money, 0, 250};
    // With no exchange rate loaded the answer is 0, where a plain division would have nothing to
    // divide by.
    EXPECT_EQ(Session().ShortageToCash(price), 0);
    DataMgr::Instance()->SessionGameData(
        GameData{.ConstantsData = ConstantsData{.TreasureSecPerCash = 60, .MoneyPerCash = 100},
                 .LeagueData = {LeagueData{.Id = 1, .Map = {"first", "last"}}}});
    // The player has 100 of 250, so 150 are missing; at 100 for one cash that is 1.5, rounded up
    // to 2. Time works the same way: 60 seconds cost 1 and 61 cost 2.
    EXPECT_EQ(Session().ShortageToCash(price), 2);
    EXPECT_EQ(Session().TimeToCash(60), 1);
    EXPECT_EQ(Session().TimeToCash(61), 2);
    EXPECT_EQ(Helpers::PriceToBuy(price), "<#FF0000>250<sprite index=2>");
    EXPECT_FALSE(Session().HasResource(ResourceType::Trophy, 0));

    std::set<std::string> maps;
    // The map is drawn at random, so it takes many draws to see both names; with even odds, 64
    // draws miss one about once in 2^63 runs.
    for (int draw = 0; draw < 64; ++draw) maps.insert(Session().GetPlayerLeagueMap());
    EXPECT_THAT(maps, ElementsAre("first", "last"));
}

}  // namespace
}  // namespace Vorn
