/*
 * Takes a purchase from the shop's request through the simulated store's prompt to the server's
 * grant, and breaks that chain at different points. StartPurchase stops at the prompt, Choose
 * answers it, and Step or Settle lets the answers travel. What came of it is read from the held
 * gems, from the store's unconfirmed purchases and from the ends that the callbacks fill. The last
 * two tests need no server: one runs a bare World, the other only converts receipt text.
 */
#include "engine/device/services/simulated_store.h"
#include "server/store/database.h"
#include "services/iap_mgr.h"
#include "services/receipt.h"
#include "tests/services/fixture.h"

namespace Vorn {
namespace {

// The first purchase of the 450 gem pack counts double, 2 * 450 = 900, so a test that expects this
// sum needs an account that has not bought it yet.
constexpr int FIRST_PURCHASE_GEMS = 2 * 450;

class PurchaseTest : public ServicesTest {
protected:
    static IapMgr& Iap() { return *IapMgr::Instance(); }
    static SimulatedStore& TheStore() { return static_cast<SimulatedStore&>(Store::Get()); }
    // The amount is dereferenced unchecked, so this needs a session whose resources are loaded, as
    // after Launch.
    static int Gems() { return *Session().GetHeldAmount(ResourceType::Cash); }

    // Does what the shop does, as far as the store's prompt.
    void StartPurchase() {
        // The Seq in the answer ties the steps together: the store gets it as text with the
        // purchase, and the report passes it on as a number.
        Session().SendReq(&shop, PreCashBuyReq{SessionMgr::GetStoreType(), 2}, [this](const PreCashBuyRes& res) {
            // Seq is copied, because res is only a reference while the store's answer comes later.
            const auto report = [this, seq = res.Seq](const IapResult& result) {
                // The product is dereferenced only after a success; a failure adds one false and
                // goes no further.
                if (!result.success) return ends.push_back(false);
                Iap().Report(*result.product, seq,
                             {shop, [this](const Ref<RewardInfo>& reward) { ends.push_back(reward != nullptr); }});
            };
            Iap().Purchase("gems_450", std::to_string(res.Seq), {shop, report});
        });
        Settle();
    }

    // Owner of the purchase callbacks. Ending it is how a test closes the shop in the middle of a
    // purchase.
    Lifetime shop;
    std::vector<bool> ends;  // Whether each purchase was granted.
};

enum class Mishap { None, ShopClosed, ConnectionCut, Killed };

class InterruptedPurchaseTest : public PurchaseTest,
                                public testing::WithParamInterface<std::tuple<Platform, Mishap>> {};

// One frame after the payment the receipt is on its way, and one frame later it is answered.
TEST_P(InterruptedPurchaseTest, IsGrantedExactlyOnce) {
    const auto [platform, mishap] = GetParam();
    for (int framesAfterPayment = 0; framesAfterPayment <= 2; ++framesAfterPayment) {
        SCOPED_TRACE(framesAfterPayment);
        // Each round has a device name of its own, "0", "1" or "2", and so an account whose first
        // purchase is still to come.
        const std::string device = std::to_string(framesAfterPayment);
        Launch(platform, device);
        const int before = Gems();
        StartPurchase();
        Choose("Buy");
        for (int frame = 0; frame < framesAfterPayment; ++frame) Step();

        if (mishap == Mishap::ShopClosed) shop.EndWork();
        // The same device name again, so that the new start meets the account and the purchase of
        // the one that was killed.
        if (mishap == Mishap::Killed) Launch(platform, device);
        if (mishap == Mishap::ConnectionCut) {
            server.DropConnections();
            Settle();
            Session().Logout(false);
            ReachLobby();
        }
        Settle();
        // An exact sum catches both faults: a lost purchase would leave the gems as they were, a
        // second grant would add more than 900.
        EXPECT_EQ(Gems(), before + FIRST_PURCHASE_GEMS);
        EXPECT_TRUE(TheStore().Unconfirmed().empty());
    }
    EXPECT_EQ(LogLinesWith("simulated."), 0) << "a receipt is never logged";
}

// 3 platforms times 4 mishaps make 12 cases, each with three rounds, so 36 purchases in all.
INSTANTIATE_TEST_SUITE_P(Each, InterruptedPurchaseTest,
                         testing::Combine(testing::Values(Platform::Desktop, Platform::Android, Platform::Ios),
                                          testing::Values(Mishap::None, Mishap::ShopClosed, Mishap::ConnectionCut,
                                                          Mishap::Killed)));

TEST_F(PurchaseTest, WhatIsNotPaidEndsOnceWithNothing) {
    Launch(Platform::Android);
    const int before = Gems();
    for (const char* outcome : {"Fail", "Cancel"}) {
        StartPurchase();
        Choose(outcome);
        Settle();
    }
    // Nothing settles after this call, so an unknown product has to be answered without waiting
    // for a frame.
    Iap().Purchase("no_such", "1", {shop, [this](const IapResult& result) { ends.push_back(result.success); }});
    EXPECT_THAT(ends, testing::ElementsAre(false, false, false));
    EXPECT_EQ(Gems(), before);
}

TEST_F(PurchaseTest, ARefusedReportLeavesThePurchasePending) {
    Launch(Platform::Ios);
    // 77 was not handed out by a PreCashBuyReq, which makes this the report that is refused.
    Iap().Purchase("gems_450", "77",
                   {shop, [this](const IapResult& result) { Iap().Report(*result.product, 77, nullptr); }});
    Choose("Buy");
    Settle();
    EXPECT_EQ(LogLinesWith("Send request: CashBuyReq"), 1);
    // The purchase has to stay with the store, so that a later start can report it again.
    EXPECT_EQ(TheStore().Unconfirmed().size(), 1U);
}

TEST_F(PurchaseTest, AServerFaultOverAPendingPurchaseDoesNotShutThePlayerOut) {
    Launch(Platform::Android);
    const int before = Gems();
    Server::Database database{folder.path / "server" / "accounts.sqlite", ""};
    // Renaming makes the statements on this table fail but keeps its rows, so the fault can be
    // undone below.
    database.Run("ALTER TABLE transactions RENAME TO broken");
    StartPurchase();
    Choose("Buy");

    // This start meets the paid purchase while the server still fails on it, and has to go on all
    // the same.
    Launch(Platform::Android);
    EXPECT_FALSE(World::Get<Scenes>().Find("okButton")) << "no popup leads back to the login";
    EXPECT_EQ(LogLinesWith("stays pending"), 1);

    database.Run("ALTER TABLE broken RENAME TO transactions");
    Launch(Platform::Android);
    EXPECT_EQ(Gems(), before + FIRST_PURCHASE_GEMS);
}

TEST(Purchase, FailsAtOnceUntilTheStoreHasStarted) {
    World world;
    Lifetime shop;
    auto& store = static_cast<SimulatedStore&>(Store::Get());
    IapMgr& iap = *IapMgr::Instance();
    std::vector<bool> heard;
    iap.SetInitializeCallBack({shop, [&](bool success) { heard.push_back(success); }});
    store.reachable = false;
    iap.Initialize();
    world.Run(0.1f);
    // No frame runs between this call and the check, so the refusal must come from within
    // Purchase. The first false in the list is the failed Initialize.
    iap.Purchase("gems_450", "1", {shop, [&](const IapResult& result) { heard.push_back(result.success); }});
    EXPECT_THAT(heard, testing::ElementsAre(false, false));

    store.reachable = true;
    // A failed Initialize must not block a later one on the same manager.
    iap.Initialize();
    world.Run(0.1f);
    EXPECT_TRUE(iap.IsInitialized());
}

TEST(Purchase, EachPlatformReportsItsOwnPartOfTheReceipt) {
    // The payload is JSON within a JSON string, so it is parsed a second time to get at its
    // fields.
    const std::string receipt = R"({"TransactionID": "t", "Payload": "{\"json\": \"j\", \"signature\": \"s\"}"})";
    const CashBuyReq android = ToCashBuyReq(receipt, Platform::Android).value();
    // Joined to check three fields at once: "t" is the transaction, "j" the signed text and "s"
    // its signature.
    EXPECT_EQ(android.TransactionId + android.Receipt + android.Extra, "tjs");
    const CashBuyReq ios = ToCashBuyReq(receipt, Platform::Ios).value();
    // Here the payload goes out whole as the receipt, with its inner quotes unescaped.
    EXPECT_EQ(ios.TransactionId + ios.Receipt, R"(t{"json": "j", "signature": "s"})");
    EXPECT_TRUE(ios.Extra.IsNil());
    EXPECT_TRUE(ToCashBuyReq(receipt, Platform::Desktop).value().TransactionId.IsNil());

    // In turn: broken JSON, an array instead of an object, a payload that is a number, and a
    // payload that is text but not JSON.
    for (const char* damaged : {"{", "[]", R"({"Payload": 3})", R"({"Payload": "no json"})"}) {
        EXPECT_FALSE(ToCashBuyReq(damaged, Platform::Android)) << damaged;
    }
}

}  // namespace
}  // namespace Vorn
