/*
 * Drives the simulated adverts and notifications through their managers, and checks what reaches
 * the caller or remains scheduled.
 */
#include "engine/device/services/notifications.h"
#include "services/ads_mgr.h"
#include "services/push_mgr.h"
#include "tests/services/fixture.h"

namespace Vorn {
namespace {

TEST_F(ServicesTest, AnAdvertEndsAsChosenAndFailsAtOnceWhenThereIsNone) {
    using enum ShowResult;
    Launch(Platform::Desktop);
    std::vector<ShowResult> results;
    const Callback<ShowResult> record{owner, [&](ShowResult result) { results.push_back(result); }};
    for (const char* outcome : {"Watch to the end", "Skip", "Fail"}) {
        AdsMgr::ShowAd(record);
        Choose(outcome);
    }
    // Neither a show without a callback nor one without adverts may leave a prompt open. The
    // fourth result therefore comes without a choice, and five shows give four results.
    AdsMgr::ShowAd(nullptr);
    static_cast<SimulatedAdvertNetwork&>(AdvertNetwork::Get()).hasAdverts = false;
    AdsMgr::ShowAd(record);
    EXPECT_FALSE(prompt);
    EXPECT_THAT(results, testing::ElementsAre(Finished, Skipped, Failed, Failed));
}

TEST_F(ServicesTest, RemindersLastFromPauseToResume) {
    Launch(Platform::Android);
    EXPECT_NE(PushMgr::Instance()->PushToken(), "");
    // A reference, not a copy, so the same name shows the list filled by the pause and emptied by
    // the resume.
    const auto& scheduled = static_cast<SimulatedNotifications&>(Notifications::Get()).scheduled;
    World::Get<Device>().SetPaused(true);
    ASSERT_FALSE(scheduled.empty());
    EXPECT_EQ(scheduled.front().title, "Vorn");
    EXPECT_GT(scheduled.front().delay, 0);
    World::Get<Device>().SetPaused(false);
    EXPECT_TRUE(scheduled.empty());
}

}  // namespace
}  // namespace Vorn
