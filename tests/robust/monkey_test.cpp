/*
 * Lets a seeded monkey loose on the game, on each platform and with a new or a rich account, then
 * restarts and logs in, so the account must still load.
 */
#include <gtest/gtest.h>

#include "tests/robust/errands.h"

namespace Vorn::Drive {
namespace {

class Monkey : public testing::TestWithParam<std::tuple<Platform, bool>> {};

TEST_P(Monkey, BreaksNothing) {
    const auto [platform, rich] = GetParam();
    // Platform and riches both enter the seed, so the cases of one round differ.
    const uint32_t seed = SoakSeed() * 6 + static_cast<uint32_t>(platform) * 2 + rich;
    Driver driver{{.platform = platform, .seed = seed}};
    Play(driver, rich ? "server account rich\nlogin" : "login");
    Play(driver, fmt::format("monkey {} {}", seed, SoakSeed() == 0 ? 200 : 2000));
    Play(driver, "restart\nlogin");
}

INSTANTIATE_TEST_SUITE_P(NewAndRich, Monkey,
                         testing::Combine(testing::Values(Platform::Desktop, Platform::Android, Platform::Ios),
                                          testing::Bool()));

}  // namespace
}  // namespace Vorn::Drive
