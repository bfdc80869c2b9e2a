#include <gtest/gtest.h>

#include "protocol/wire.h"
#include "session/session_mgr.h"
#include "tests/drive/view.h"
#include "tests/robust/errands.h"
#include "tests/robust/holdings.h"

namespace Vorn::Drive {
namespace {

// Plays a script over a connection that breaks at one point. Request n has two: 2n, before the server has acted on it,
// and 2n + 1, when only the reply is lost.
class BrittleLine {
public:
    explicit BrittleLine(int point, Platform platform = Platform::Desktop)
        : point(point), driver{{.platform = platform, .seed = 1}} {}

    // Whether the script came as far as the break.
    bool Breaks(const std::string& script) {
        driver.OwnServer().Intercept([this](const auto& respond) {
            PassPoint();
            BaseRes reply = respond();
            Keep(reply);
            PassPoint();
            return reply;
        });
        driver.afterFrame = [this] {
            if (!broken) return;
            // Every reply before the break has been taken in.
            held = HoldingsOf(*SessionMgr::Instance());
            throw Interruption{};
        };
        try {
            Play(driver, script);
        } catch (const Interruption&) {
        }
        driver.afterFrame = nullptr;
        return broken;
    }

    // The player is told, and one tap leads back to the login.
    void Reconnect() {
        // The break may have come in the middle of a tap.
        driver.Send(PointerEvent{PointerEvent::Phase::Up, Vec2{0}});
        Play(driver, "wait enabled OkPopup/Plate/okButton\ntap OkPopup/Plate/okButton\nwait scene Logo\nlogin\nrun 3");
    }

    // What the player must own now. A lost reply had taken effect. A request that never arrived may be made again
    // after the login, such as a purchase that the store has charged, but only once: the first later reply that
    // changes anything.
    Holdings Expected() const {
        Holdings expected = held;
        if (lost) Merge(expected, *lost);
        for (const auto& update : later) {
            if (lost) break;
            Holdings again = expected;
            Merge(again, *update);
            if (again != expected) return again;
        }
        return expected;
    }

private:
    struct Interruption {};

    void PassPoint() {
        if (point-- != 0) return;
        broken = true;
        throw std::runtime_error("cut by a test");
    }

    // On the server's thread, as a deep copy, since a reply shares records with the server. The whole state that a
    // login asks for tells nothing.
    void Keep(const BaseRes& reply) {
        if (!reply.Update || point > 0 || reply.Response.Is<UserInfoRes>()) return;
        const Ref<Update> update = Decode<BaseRes>(Encode(reply))->Update;
        if (point == 0) lost = update;
        if (point < 0) later.push_back(update);
    }

    int point;
    std::atomic<bool> broken = false;
    Ref<Update> lost;
    std::vector<Ref<Update>> later;
    // What the player owned when the connection broke, as the client knew it.
    Holdings held;

public:
    Driver driver;
};

int64_t Uid() {
    return SessionMgr::Instance()->AccountInfo->Uid;
}

TEST(CutConnection, AtAnyRequestOfTheFirstLoginLeadsBackToIt) {
    for (int point = 0;; ++point) {
        SCOPED_TRACE(point);
        BrittleLine line{point};
        if (!line.Breaks("login\nwait scene Arena")) return;
        line.Reconnect();
        Play(line.driver, "wait scene Arena");
    }
}

class CutErrand : public testing::TestWithParam<Errand> {};

TEST_P(CutErrand, AtAnyRequestKeepsTheAccount) {
    // An ordinary run loses replies only, which is the harder case: the two sides then disagree.
    const int stride = SoakSeed() == 0 ? 2 : 1;
    for (int point = stride - 1;; point += stride) {
        SCOPED_TRACE(point);
        BrittleLine line{point, GetParam().platform};
        Play(line.driver, GetParam().account);
        Play(line.driver, "login\nwait scene Lobby\nwait gone DisplayWindow");
        const int64_t uid = Uid();
        if (!line.Breaks(GetParam().script)) return;
        line.Reconnect();
        EXPECT_EQ(Uid(), uid);
        EXPECT_EQ(Differences(line.Expected(), HoldingsOf(*SessionMgr::Instance())), "");
        Play(line.driver, "expect scene Lobby\nexpect gone UI/OkPopup\nmonkey 1 10");
    }
}

INSTANTIATE_TEST_SUITE_P(Each, CutErrand, testing::ValuesIn(Errands().begin(), Errands().end()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Vorn::Drive
