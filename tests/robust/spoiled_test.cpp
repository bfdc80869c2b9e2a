#include <sstream>

#include <gtest/gtest.h>

#include "tests/robust/errands.h"
#include "tests/robust/spoiler.h"

namespace Vorn::Drive {
namespace {

// With nonsense from the server an errand may well be impossible, so only a fault counts, or a crash or a hang.
void Attempt(Driver& driver, const std::string& script) {
    constexpr int MOST_MISSES = 3;
    // A field full of immortal units is slow to play, so only a soak sees the battle out.
    const int battleSeconds = SoakSeed() == 0 ? 20 : 200;
    std::istringstream lines(script);
    int misses = 0;
    for (std::string line; misses < MOST_MISSES && std::getline(lines, line);) {
        const double giveUpAt = World::Current().Time() + (line.ends_with("autoplay") ? battleSeconds : 15);
        driver.afterFrame = [giveUpAt] {
            if (World::Current().Time() > giveUpAt) throw Failure("Out of patience");
        };
        const Answer answer = Execute(driver, line);
        driver.afterFrame = nullptr;
        ASSERT_EQ(answer.json.find(Driver::FAULT), std::string::npos) << line << ": " << answer.json;
        misses += !answer.ok;
    }
}

class Spoiled : public testing::TestWithParam<Errand> {
protected:
    void RunErrand(Spoil what, uint32_t oneIn) {
        // The ordinary run takes a round whose battles are quick.
        const uint32_t round = SoakSeed() == 0 ? 7 : SoakSeed();
        const uint32_t seed = round + std::hash<std::string_view>{}(GetParam().name);
        Driver driver{{.platform = GetParam().platform, .seed = 1}};
        Play(driver, GetParam().account);
        driver.OwnServer().Intercept(Spoiler(what, seed, oneIn));
        Attempt(driver, fmt::format("login\nrun 3\nwait gone DisplayWindow\n{}", GetParam().script));
        // Something must be left to tap.
        Play(driver, fmt::format("monkey {} 20", SoakSeed()));

        // The tables are cached, which must not shut the player out once the server has recovered.
        if (what != Spoil::Tables) return;
        driver.OwnServer().Intercept(nullptr);
        Play(driver, "restart\nlogin\nwait scene Lobby");
    }
};

TEST_P(Spoiled, TablesBreakNothing) {
    RunErrand(Spoil::Tables, 10);
}

TEST_P(Spoiled, RepliesBreakNothing) {
    RunErrand(Spoil::Replies, 10);
}

TEST(LongMessage, LeavesItsButtonWithinReach) {
    Driver driver{{.seed = 1}};
    driver.OwnServer().Intercept([](const auto& respond) {
        BaseRes reply = respond();
        reply.Result = Result{ResultCode::Success, "", std::string(5000, 'W')};
        return reply;
    });
    Play(driver, "wait enabled StartButton\ntap StartButton\nwait screen UI/OkPopup\nwait enabled okButton");
}

INSTANTIATE_TEST_SUITE_P(Each, Spoiled, testing::ValuesIn(Errands().begin(), Errands().end()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Vorn::Drive
