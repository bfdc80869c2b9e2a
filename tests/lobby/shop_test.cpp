/*
 * Buys and lists goods in the shop and checks the gems, keys, prices and marks that result.
 * Scripts carry the player through whole purchases; where a widget is needed on its own, a
 * Template builds it under an object of the lobby and the test sets it up by hand. Amounts are
 * read from the client's session, which a test can also write to directly, so client and server
 * can be made to disagree. The tests of PartsOf and CleanTitle need no driver, as they check plain
 * results.
 */
#include <gmock/gmock.h>

#include "engine/device/services/advert_network.h"
#include "frame/gui_mgr.h"
#include "gamedata/record_helpers.h"
#include "gamedata/rows.h"
#include "lobby/challenge/challenge_panel.h"
#include "lobby/chests/treasure_widget.h"
#include "lobby/shop/cash_shop.h"
#include "lobby/shop/key_panel.h"
#include "lobby/shop/shop_cells.h"
#include "session/price_helpers.h"
#include "session/session_mgr.h"
#include "tests/drive/commands.h"
#include "tests/found.h"
#include "tests/lobby/top_bar.h"
#include "widgets/unit_goods.h"

namespace Vorn {
namespace {

using Drive::Play;
using testing::ElementsAre;

int Gems() {
    return SessionMgr::Instance()->sessionUserInfo->Cash;
}

// The first parameter is the platform, the second whether an interruption kills the client (true)
// or only cuts its connection (false).
class GemPurchase : public testing::TestWithParam<std::tuple<Platform, bool>> {
protected:
    GemPurchase() { Play(driver, "server account trained\nlogin\nwait scene Lobby\nrun 2"); }

    void PickProduct() { Play(driver, "tap Cash/Plus\ntap CashWidget"); }

    // Both ways end in the lobby after a new login. A cut connection first has to go through its
    // popup back to the Login scene, while a restart needs no tap.
    void Interrupt() {
        const bool killed = std::get<1>(GetParam());
        Play(driver, killed ? "restart" : "disconnect\nwait screen UI/OkPopup\ntap okButton\nwait scene Login");
        Play(driver, "login\nwait scene Lobby\nrun 2");
    }

    Drive::Driver driver{{.platform = std::get<0>(GetParam()), .seed = 1}};
};

TEST_P(GemPurchase, IsGrantedExactlyOnceWhereverItIsInterrupted) {
    constexpr int PACK = 80;
    // The first purchase is expected to bring two packs, 160 gems, and each later one 80.
    int expected = Gems() + 2 * PACK;
    PickProduct();
    Play(driver, "wait screen UI/SystemPrompt\nkey Escape\nwait gone UI/SystemPrompt\ntap CashWidget");
    Play(driver, "wait screen UI/SystemPrompt\ntap choice0\nrun 1\nkey Escape\nwait gone ExchangeWindow");
    EXPECT_EQ(Gems(), expected);

    // Paid, reported, granted and confirmed are a frame apart.
    for (int frames = 0; frames < 4; ++frames) {
        PickProduct();
        Play(driver, "wait screen UI/SystemPrompt\ntap choice0");
        // Between 0 and 3 frames pass after paying, so the cut falls at a different step of the
        // purchase each round.
        for (int frame = 0; frame < frames; ++frame) driver.Step();
        Interrupt();
        // The expected sum grows by 80 in every round, so a lost pack and a double grant both fail
        // at once: after the four rounds it stands 480 above the start.
        EXPECT_EQ(Gems(), expected += PACK) << "interrupted " << frames << " frames after paying";
    }

    Play(driver, "tap Cash/Plus\ntap CashWidget\nwait screen UI/SystemPrompt\nrestart\nlogin\nwait scene Lobby\nrun 2");
    EXPECT_EQ(Gems(), expected) << "reserved and never paid";
}

INSTANTIATE_TEST_SUITE_P(KilledOrCut, GemPurchase,
                         testing::Combine(testing::Values(Platform::Android, Platform::Ios), testing::Bool()));

TEST(Adverts, WithoutAnyTheKeyOfferPassesAndTheButtonStaysUsable) {
    Drive::Driver driver{{.seed = 1}};
    // The keys would bring up KeyDialog after the login, and the granted Exp brings a level-up
    // first; hasAdverts goes off while the lobby is just starting, before the offer's turn.
    Play(driver, "server account trained\nserver keys\nserver grant Exp 20\nlogin\nwait scene Lobby\nrun 0.2");
    dynamic_cast<SimulatedAdvertNetwork&>(AdvertNetwork::Get()).hasAdverts = false;
    Play(driver, "wait screen LevelUpWindow\nexpect gone KeyDialog\nwait gone DisplayWindow");
    Play(driver, "tap AdsButton\nrun 1\nexpect enabled AdsButton");
}

// No screen sets these up, so no script can reach them.
TEST(UnlistedPieces, ShowTheirPrices) {
    Drive::Driver driver{{.seed = 1}};
    Play(driver,
         "server account veteran\nserver set Key 0\nlogin\nwait gone DisplayWindow\ntap ChallengeButton/Button");
    Object& button = FindObject("challengeStageBtn");
    // A cool time of 90 seconds must read 1m 30s; with Key at 0 on the server, the tap then gives
    // the message about keys.
    Found(button.Get<ChallengeStageButton>(), "its button").Setup(StageInfo{.StageCoolTime = 90}, false);
    Play(driver, "expect text 1m 30s\ntap challengeStageBtn\nexpect text You need more keys.\nexpect clean");

    const Layout host{*button.Parent()};
    const Template row{"Wanted", [](Layout cell) { UnitSellWidget::Build(cell); }};
    Object& offer = FindObject(row.Instantiate(&host.GetObject()), "UnitSellWidget");
    const Ref<Resource> price = Resource::WithAmount(ResourceType::Money, 70);
    const auto shown = [&] { return Found(FindObject(offer, "Price").Get<Label>(), "the price").Text(); };
    const int owned = DataMgr::Instance()->GetUnitData(SessionMgr::Instance()->UnitInfoList[0]->UnitId)->Group;
    // The second argument of PriceToSell follows the amount, so 0 copies must show the price in
    // its other form.
    for (const int amount : {3, 0}) {
        Found(offer.Get<UnitSellWidget>(), "the offer")
            .Initialize(GoodsInfo{.Goods = Resource{ResourceType::Unit, owned, amount}, .Price = price});
        EXPECT_EQ(shown(), Helpers::PriceToSell(price, amount > 0, true));
    }

    const auto label = host.Text("Shortage");
    auto& popup = label.Add<CashPopup>();
    // The popup gets a plain label for its button text, which is all this check looks at. Setup is
    // not called again after the gems drop to 0, so the popup itself has to notice the change.
    popup.okButtonTmt = label;
    popup.Setup(Resource::WithAmount(ResourceType::Money, 6000));
    const std::string affordable = label->Text();
    Play(driver, "server set Cash 0\nrun 1");
    EXPECT_NE(label->Text(), affordable);
}

TEST(UnitPurchase, StaysOffAfterATapUntilTheDialogIsSetUpAgain) {
    Drive::Driver driver{{.seed = 1}};
    Play(driver, R"(server account rich
        login
        wait gone DisplayWindow
        tap Tabs/ShopMenu
        scroll Units13/Body/Card0/Goods
        drag 270 700 270 300
        server set Money 0)");
    // Each opening expects an enabled button, which is the second half of the rule: a tap leaves
    // it off, and setting up the dialog anew turns it on.
    const std::string open = "tap Units13/Body/Card0/Goods\nwait screen UnitBuyDialog\nexpect enabled purchaseButton\n";
    Play(driver,
         open + "tap purchaseButton\nwait screen UI/GoldPopup\ntap GoldPopup/Plate/Close\nwait gone UI/GoldPopup");
    Play(driver, "expect disabled purchaseButton\nkey Escape\nwait gone UnitBuyDialog");

    // Gold that only the client believes in: the server refuses.
    SessionMgr::Instance()->sessionUserInfo->Money = 1'000'000;
    Play(driver, open + "tap purchaseButton\nwait screen UI/OkPopup\ntap okButton\nwait gone UI/OkPopup");
    Play(driver, "expect disabled purchaseButton");
}

// The shop's cards and the reward cards mark a group the player has never had without the word, by the mark's own look.
TEST(UnitGoods, MarkAGroupNotYetOwnedWithoutTheWord) {
    Drive::Driver driver{{.seed = 1}};
    Play(driver, "server account trained\nlogin\nwait gone DisplayWindow\ntap Tabs/ShopMenu");
    const Template row{"Units", [](Layout cell) { UnitBuyWidget::Build(cell); }};
    Object& goods = FindObject(row.Instantiate(&FindObject("ShopList")), "UnitBuyWidget");
    const auto* session = SessionMgr::Instance();
    const int owned = DataMgr::Instance()->GetUnitData(session->UnitInfoList[0]->UnitId)->Group;
    const auto unowned = FindRowIf(DataMgr::Instance()->Units(), [&](const UnitData& unit) {
        return unit.Level == 1 && !session->GetUnitInfo(unit.Group);
    });
    ASSERT_TRUE(unowned);
    const auto shown = [&](std::string_view name) { return FindObject(goods, name).IsActiveInScene(); };
    for (const auto& [group, isNew] : {std::pair{owned, false}, std::pair{unowned->Group, true}}) {
        Found(goods.Get<UnitBuyWidget>(), "the goods")
            .Initialize(GoodsInfo{.Goods = Resource{ResourceType::Unit, group, 1},
                                  .Price = Resource::WithAmount(ResourceType::Money, 10),
                                  .IsBuyable = true});
        driver.Step();
        EXPECT_EQ(shown("New"), isNew) << group;
        EXPECT_EQ(shown("Burst"), isNew) << group;
        EXPECT_FALSE(shown("Label")) << group;
    }
    // This Setup takes the unit's row and a number directly, without a GoodsInfo, and must arrive
    // at the same marks.
    Found(goods.Get<UnitBuyWidget>(), "the goods").Setup(unowned, 2);
    EXPECT_TRUE(shown("Burst"));
    EXPECT_FALSE(shown("Label"));
}

TEST(ChestCard, GivesEachBonusASlotOfItsOwn) {
    Drive::Driver driver{{.seed = 1}};
    Play(driver, "server account veteran\nlogin\nwait gone DisplayWindow\ntap Tabs/ShopMenu");
    const Layout host{FindObject("ShopList")};
    const Template card{"Card", [](Layout cell) { TreasureWidget::Build(cell); }};
    Object& widget = FindObject(card.Instantiate(&host.GetObject()), "TreasureWidget");
    std::vector<Object*> slots;
    for (const char* name : {"Bonus0", "Bonus1", "Bonus2"}) slots.push_back(widget.Find(name));
    ASSERT_THAT(slots, testing::Each(testing::NotNull()));
    const auto amounts = [&] {
        std::vector<std::string> shown;
        for (Object* slot : slots)
            shown.push_back(slot->IsActive() ? Found(FindObject(*slot, "Amount").Get<Label>(), "the amount").Text()
                                             : "");
        return shown;
    };
    const Ref<Resource> key = Resource::WithAmount(ResourceType::Key, 20);
    const Ref<Resource> gems = Resource::WithAmount(ResourceType::Cash, 5);
    // A copy, so the bonuses set below do not reach the game's shared data.
    TreasureData chest = *DataMgr::Instance()->GetShopTreasures().at(0);
    // Two bonuses for three slots: the third has to be hidden, which amounts reports as an empty
    // text.
    chest.Bonus = {key, gems};
    Found(widget.Get<TreasureWidget>(), "the chest card").Setup(chest, true);
    Play(driver, "run 0.1");
    EXPECT_THAT(amounts(), ElementsAre(Helpers::AmountStr(key), Helpers::AmountStr(gems), ""));
}

// The shop's cells, as the list now shows them.
template <class Cell>
std::vector<Cell*> ShownCells() {
    return FindObject("ShopList").GetAllInChildren<Cell>();
}

TEST(ShopList, ListsALegendaryOfferWithoutItsChestAndKeepsItsLastTimeText) {
    Drive::Driver driver{{.seed = 1}};
    Play(driver, "server account veteran\nlogin\nwait gone DisplayWindow\ntap Tabs/ShopMenu");
    SessionMgr& session = *SessionMgr::Instance();
    session.UnitPackInfoList.clear();
    session.LegendaryTreasureInfo = ShopTreasureInfo{.Seq = 7, .TreasureId = 987654, .LeftTime = 3, .LeftCount = 1};
    LobbyTopics::Fire(LobbyTopic::Shop);
    // The offer's header is told from the others by its hidden refresh button. If there is none,
    // the text returned fails both matches below.
    const auto offerTime = [] {
        for (const auto* header : ShownCells<ShopTimeHeaderCellView>()) {
            if (!header->shopRefreshBtn->GetObject().IsActive()) return header->shopDesc->Text();
        }
        return std::string{"no offer"};
    };
    Play(driver, "scroll Body/Contents\nrun 0.5");
    EXPECT_THAT(offerTime(), testing::MatchesRegex("Ends in .+"));
    EXPECT_THAT(ShownCells<ShopContentChestCellView>(), testing::SizeIs(1)) << "a chest row without a chest";

    // The runs of 0.5 and 4 seconds exceed the LeftTime of 3, so the time has run out and the
    // offer's text must still stand.
    Play(driver, "run 4");
    EXPECT_THAT(offerTime(), testing::StartsWith("Ends in"));
}

TEST(ShopList, KeepsADescriptionOnceShown) {
    Drive::Driver driver{{.seed = 1}};
    Play(driver, "server account veteran\nlogin\nwait gone DisplayWindow\ntap Tabs/ShopMenu");
    const auto headers = ShownCells<ShopHeaderCellView>();
    // The search can also return cells of derived types; typeid picks one that is exactly a
    // ShopHeaderCellView.
    const auto plain = std::ranges::find_if(
        headers, [](const ShopHeaderCellView* cell) { return typeid(*cell) == typeid(ShopHeaderCellView); });
    ASSERT_NE(plain, headers.end());
    ShopHeaderCellView& header = **plain;
    EXPECT_FALSE(header.shopDesc->GetObject().IsActive());
    auto described = std::make_shared<ShopContentHeader>();
    described->shopDesc = "Today only";
    header.SetContent(described);
    // This header has no description; it must not hide or clear the one given just before.
    header.SetContent(std::make_shared<ShopContentHeader>());
    EXPECT_TRUE(header.shopDesc->GetObject().IsActive());
    EXPECT_EQ(header.shopDesc->Text(), "Today only");
}

TEST(KeyPanel, SplitsARewardIntoPartsThatAddUp) {
    // Splitting 100 into 3 parts gives 33 each, and the last takes the remainder: 34. A count of 0
    // or less yields the whole as one part, so nothing is divided by zero.
    EXPECT_THAT(KeyPanel::PartsOf(100, 3), ElementsAre(33, 33, 34));
    EXPECT_THAT(KeyPanel::PartsOf(100, 0), ElementsAre(100));
    EXPECT_THAT(KeyPanel::PartsOf(100, -2), ElementsAre(100));
}

TEST(KeyPanel, PaysTheKeysOfAWatchedAdvertBackIntoTheKeyCounter) {
    Drive::Driver driver{{.seed = 1}};
    Play(driver, "server account trained\nserver keys\nlogin\nwait screen KeyDialog");
    const int before = *SessionMgr::Instance()->GetHeldAmount(ResourceType::Key);
    Play(driver, "tap watchButton\nwait screen UI/SystemPrompt\ntap choice0\nwait screen KeyPanel");
    const int reward = *SessionMgr::Instance()->GetHeldAmount(ResourceType::Key) - before;
    ASSERT_GT(reward, 0);

    // Read as soon as KeyPanel is up, when the counter still lacks the whole reward.
    const int cut = Shortfall(ResourceType::Key);
    std::set<int> goldShortfalls;
    driver.WaitUntil("the last key", [&] {
        // The wait's condition also notes the gold counter each time it is asked; a set holding
        // just 0 shows that no gold was held back for a reward of keys.
        goldShortfalls.insert(Shortfall(ResourceType::Money));
        return !GuiMgr::IsShown(KeyPanel::SCREEN) && Shortfall(ResourceType::Key) == 0;
    });
    EXPECT_EQ(cut, reward);
    EXPECT_THAT(goldShortfalls, ElementsAre(0));
}

TEST(CashWidget, DropsWhatTheStoreAddsToATitle) {
    EXPECT_EQ(CashWidget::CleanTitle("Bag of Gems (Vorn)"), "Bag of Gems ");
    // The x between the two bracketed parts goes too, so the cut runs from the first opening
    // bracket to the last closing one; the quoted pieces are dropped as well.
    EXPECT_EQ(CashWidget::CleanTitle("[a] x [b]\"c\"Bag'd'"), "Bag");
}

}  // namespace
}  // namespace Vorn
