/*
 * Buys the same product on iOS and then on Android while the server answers the first report with
 * a wish for a fresh receipt. It compares the reports that were sent, whether the reward was
 * granted and whether the store still holds the purchase.
 */
#include "engine/device/services/simulated_store.h"
#include "services/iap_mgr.h"
#include "tests/session/fixture.h"

namespace Vorn {
namespace {

// The local server never asks for a fresh receipt, so this part of a purchase is tried against the scripted one.
TEST_F(SessionTest, AFreshReceiptIsSentWhereTheStoreHasOne) {
    LogIn();
    // The scripted tables hold no cash items, so the product is put in before the store starts.
    DataMgr::Instance()->SessionGameData(GameData{.CashData = {CashData{.ItemId = "gems", .Tier = 1}}});
    IapMgr& iap = *IapMgr::Instance();
    iap.Initialize();
    Drain();

    for (const auto platform : {Vorn::Platform::Ios, Vorn::Platform::Android}) {
        World::Get<Device>().platform = platform;
        // first lives in the script itself: std::exchange gives true for the first report and
        // false from then on. Each platform sets a new script and so begins with true again.
        server.On<CashBuyReq>([first = true](Exchange& exchange) mutable {
            exchange.reply.Response = CashBuyRes{RewardInfo{}, std::exchange(first, false)};
        });
        std::vector<bool> granted;
        const Callback<const Ref<RewardInfo>&> onEnd{this,
                                                     [&](const auto& reward) { granted.push_back(reward != nullptr); }};
        iap.Purchase("gems", "7", {this, [&](const IapResult& paid) { iap.Report(*paid.product, 7, onEnd); }});
        Play("tap Buy\nrun 0.5");

        std::vector<bool> refreshed;
        // Reads each request as a CashBuyReq without a check, so nothing else may be sent during a
        // round.
        for (const BaseReq& sent : server.TakeRequests()) refreshed.push_back(sent.Request.As<CashBuyReq>()->Refresh);
        const bool ios = platform == Vorn::Platform::Ios;
        // iOS reports twice, the second time with Refresh set. Android reports once and ends
        // without a reward.
        EXPECT_EQ(refreshed, (ios ? std::vector<bool>{false, true} : std::vector<bool>{false}));
        EXPECT_THAT(granted, ElementsAre(ios));
        // iOS has to come first: the Android purchase stays unconfirmed, and the list would not be
        // empty after it.
        EXPECT_EQ(static_cast<SimulatedStore&>(Store::Get()).Unconfirmed().empty(), ios);
    }
}

}  // namespace
}  // namespace Vorn
